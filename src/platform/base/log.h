// The engine's own log, and the guard that keeps a failing callback from ending the frame.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace zambro {

enum class Severity { Info, Warning, Error };

// The exception's type and message.
std::string DescribeException(const std::exception& error);

// Safe on any thread.
namespace engine_log {

using Sink = std::function<void(Severity, std::string_view)>;

// Replaces the sink and returns the old one. Without a sink, errors go to the standard error stream.
Sink SetSink(Sink sink);

void Write(Severity severity, std::string_view text);
inline void Info(std::string_view text) { Write(Severity::Info, text); }
inline void Warning(std::string_view text) { Write(Severity::Warning, text); }
inline void Error(std::string_view text) { Write(Severity::Error, text); }

// An error line that says where the exception was caught.
void Exception(const std::exception& error, std::string_view where);

}  // namespace engine_log

// Runs `action`, logging what it throws. False when it threw.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    engine_log::Exception(error, where);
    return false;
  }
}

}  // namespace zambro
