/*
 * Hands each message first to the sink, then to the observer. Both sit in one state under one
 * lock, held while they run, so replacing either waits for a call under way on another thread. The
 * lock is released between the two, so another thread's message may come in between.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "platform/base/class_name.h"
#include "platform/base/log_observer.h"

namespace zambro {

std::string DescribeException(const std::exception& error) {
  // std::exception is polymorphic, so typeid gives the class actually thrown.
  return fmt::format("{}: {}", ClassName(typeid(error)), error.what());
}

namespace engine_log {
namespace {

struct State {
  std::recursive_mutex mLock;  // A sink may log.
  Sink mSink;
  Observer mObserver;
};

// Never destroyed: destructors of other statics may still log.
State& GetState() {
  static auto* state = new State;
  return *state;
}

void Print(Severity severity, std::string_view text) {
  const std::scoped_lock lock(GetState().mLock);
  // With no sink, information and warnings are not printed, though the observer still hears of
  // them.
  if (GetState().mSink) {
    GetState().mSink(severity, text);
  } else if (severity == Severity::Error) {
    fmt::print(stderr, "{}\n", text);
  }
}

void Notify(std::string_view text, std::string_view where, Kind kind) {
  const std::scoped_lock lock(GetState().mLock);
  if (GetState().mObserver) GetState().mObserver(text, where, kind);
}

}  // namespace

Sink SetSink(Sink sink) {
  const std::scoped_lock lock(GetState().mLock);
  return std::exchange(GetState().mSink, std::move(sink));
}

void SetObserver(Observer observer) {
  const std::scoped_lock lock(GetState().mLock);
  GetState().mObserver = std::move(observer);
}

void Write(Severity severity, std::string_view text) {
  Print(severity, text);
  Notify(text, {},
         severity == Severity::Error     ? Kind::Error
         : severity == Severity::Warning ? Kind::Warning
                                         : Kind::Log);
}

void Exception(const std::exception& error, std::string_view where) {
  const std::string description = DescribeException(error);
  // The sink's line has the place in front; the observer gets it as an argument of its own.
  Print(Severity::Error, fmt::format("{}: {}", where, description));
  Notify(description, where, Kind::Exception);
}

}  // namespace engine_log
}  // namespace zambro
