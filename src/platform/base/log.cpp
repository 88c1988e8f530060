#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "platform/base/class_name.h"

namespace zambro {

std::string DescribeException(const std::exception& error) {
  return fmt::format("{}: {}", ClassName(typeid(error)), error.what());
}

namespace engine_log {
namespace {

struct State {
  std::recursive_mutex mLock;  // A sink may log.
  Sink mSink;
};

// Never destroyed: destructors of other statics may still log.
State& GetState() {
  static auto* state = new State;
  return *state;
}

}  // namespace

Sink SetSink(Sink sink) {
  const std::scoped_lock lock(GetState().mLock);
  return std::exchange(GetState().mSink, std::move(sink));
}

void Write(Severity severity, std::string_view text) {
  const std::scoped_lock lock(GetState().mLock);
  if (GetState().mSink) {
    GetState().mSink(severity, text);
  } else if (severity == Severity::Error) {
    fmt::print(stderr, "{}\n", text);
  }
}

void Exception(const std::exception& error, std::string_view where) {
  Error(fmt::format("{}: {}", where, DescribeException(error)));
}

}  // namespace engine_log
}  // namespace zambro
