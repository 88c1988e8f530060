/*
 * Sends two logs through the same kind of printer, after mapping the engine's severities to the
 * game's log types so that one filter serves both.
 */
#include "desktop/console_log.h"

#include <iostream>
#include <utility>

#include <fmt/format.h>

namespace zambro {
namespace {

using GM_TOOL::LOG_TYPE;

LOG_TYPE TypeOf(Severity severity) {
  if (severity == Severity::Error) return LOG_TYPE::VerboseError;
  return severity == Severity::Warning ? LOG_TYPE::VerboseWarning : LOG_TYPE::Verbose;
}

LogListener::Handler MakePrinter(bool printsEverything) {
  return [printsEverything](LOG_TYPE type, std::string_view text) {
    if (printsEverything || type == LOG_TYPE::Error || type == LOG_TYPE::VerboseError) {
      std::cerr << fmt::format("[{}] {}\n", EnumName(type), text);
    }
  };
}

}  // namespace

// The sink that was set before is kept, and the destructor puts it back, so nested instances must
// end in the reverse order of their creation.
ConsoleLog::ConsoleLog(bool printsEverything)
    : mListener(MakePrinter(printsEverything)),
      mFormerSink(engine_log::SetSink(
          [print = MakePrinter(printsEverything)](Severity severity, std::string_view text) {
            print(TypeOf(severity), text);
          })) {}

ConsoleLog::~ConsoleLog() { engine_log::SetSink(std::move(mFormerSink)); }

}  // namespace zambro
