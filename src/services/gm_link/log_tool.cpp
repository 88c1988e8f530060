/*
 * Turns the engine's log entries into lines for the GM link, with the stack trace added for errors
 * alone.
 */
#include "services/gm_link/log_tool.h"

#include "services/gm_link/tcp_client.h"

namespace zambro::GM_TOOL {

using engine_log::Kind;

void LogTool::LogHandler(std::string_view condition, std::string_view stack, Kind type) {
  const LOG_TYPE level = SystemLogType2GMLogType(type);
  if (level != LOG_TYPE::VerboseError) return TcpClient::ForwardLine(level, condition);
  // An Assert is labelled "<Error>" too, since the mapping has already merged it with Error and
  // only Exception is told apart here.
  const std::string_view label = type == Kind::Exception ? "<UncaughtException>" : "<Error>";
  TcpClient::ForwardLine(level, Format("{0}: {1}\nStackTrack:\n{2}", label, condition, stack));
}

LOG_TYPE LogTool::SystemLogType2GMLogType(Kind type) {
  switch (type) {
    case Kind::Error:
    case Kind::Assert:
    case Kind::Exception: return LOG_TYPE::VerboseError;
    case Kind::Warning: return LOG_TYPE::VerboseWarning;
    case Kind::Log: return LOG_TYPE::Verbose;
  }
  // Reached only by a value outside the listed kinds.
  return LOG_TYPE::Note;
}

}  // namespace zambro::GM_TOOL
