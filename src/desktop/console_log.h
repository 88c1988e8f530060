// Prints the game's and the engine's log to the standard error stream for as long as it lives.
#pragma once

#include "core/logging/log.h"
#include "platform/base/log.h"

namespace zambro {

class ConsoleLog {
 public:
  // Errors are printed either way.
  explicit ConsoleLog(bool printsEverything);
  ConsoleLog(const ConsoleLog&) = delete;
  ConsoleLog& operator=(const ConsoleLog&) = delete;
  ~ConsoleLog();

 private:
  LogListener mListener;
  engine_log::Sink mFormerSink;
};

}  // namespace zambro
