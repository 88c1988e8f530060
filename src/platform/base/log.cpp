#include "platform/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>
#include <fmt/format.h>

namespace zambro {

std::string DescribeException(const std::exception& error) {
  const char* mangled = typeid(error).name();
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                    std::free);
  return fmt::format("{}: {}", name ? name.get() : mangled, error.what());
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
