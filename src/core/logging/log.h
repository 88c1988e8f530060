// The game's log. Its lines go to whoever listens, and are dropped when nobody does. Safe on any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

#include "core/logging/string_builder.h"
#include "platform/base/enum_names.h"
#include "platform/text/format.h"

namespace zambro {

namespace GM_TOOL {

// The verbose levels are the engine's own lines.
enum class LOG_TYPE : int32_t { None, Note, Warning, Error, Verbose, VerboseWarning, VerboseError };
ZAMBRO_ENUM_NAMES(LOG_TYPE, None, Note, Warning, Error, Verbose, VerboseWarning, VerboseError)

}  // namespace GM_TOOL

// A message is a composite format only when it has arguments; without any, its braces are plain text.
class FWDebugUtil {
 public:
  // Sends the lines to the engine's log in place of the listeners.
  static inline std::atomic<bool> EnableLog = false;

  template <class... Args>
  static void Log(std::string_view msg, const Args&... args) {
    Write(GM_TOOL::LOG_TYPE::Note, msg, MakeFormatArgs(args...));
  }
  template <class... Args>
  static void LogNote(std::string_view msg, const Args&... args) {
    Log(msg, args...);
  }
  template <class... Args>
  static void LogWarning(std::string_view msg, const Args&... args) {
    Write(GM_TOOL::LOG_TYPE::Warning, msg, MakeFormatArgs(args...));
  }
  template <class... Args>
  static void LogError(std::string_view msg, const Args&... args) {
    Write(GM_TOOL::LOG_TYPE::Error, msg, MakeFormatArgs(args...));
  }
  // A write that fails again as it failed before is left out: its first failure was told.
  static void Exception(const std::exception& e, std::string_view context = {});

  static void Write(GM_TOOL::LOG_TYPE type, std::string_view msg, FormatArgs args = {});
};

// Runs `step`, and logs what it throws as an error, so that whatever follows still runs.
template <class Step>
void LogFailureOf(const Step& step) {
  try {
    step();
  } catch (const std::exception& error) {
    FWDebugUtil::Exception(error);
  }
}

// Hears the log for as long as it lives. Listeners are called one at a time, on the thread that logs and
// under the log's lock: nobody may log while holding a lock that a listener takes.
class LogListener {
 public:
  using Handler = std::function<void(GM_TOOL::LOG_TYPE, std::string_view text)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

  // Hands a finished line to every listener, whatever `EnableLog` says. What a listener throws reaches the
  // caller.
  static void Publish(GM_TOOL::LOG_TYPE type, std::string_view text);

 private:
  uint64_t mId;
};

}  // namespace zambro
