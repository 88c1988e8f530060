// Forwards the engine's own log over the GM link.
#pragma once

#include <string_view>

#include "core/logging/log.h"
#include "platform/base/log_observer.h"

namespace zambro::GM_TOOL {

class LogTool {
 public:
  static void RegisterVerboseLogs() { engine_log::SetObserver(LogHandler); }
  static void UnregisterVerboseLogs() { engine_log::SetObserver(nullptr); }

  static void LogHandler(std::string_view condition, std::string_view stack, engine_log::Kind type);
  static LOG_TYPE SystemLogType2GMLogType(engine_log::Kind type);
};

}  // namespace zambro::GM_TOOL
