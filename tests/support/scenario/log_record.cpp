/*
 * Gathers log lines from the listener and from the engine's sink into one list, and hands them to
 * Lua as tables of `type` and `text`. The constructor puts its sink in front of the former one and
 * still forwards to it, and the destructor puts the former one back. Reading from Lua empties the
 * list.
 */
#include "support/scenario/log_record.h"

#include <utility>

#include "scripting/script_api.h"

namespace zambro::test {

// The engine's warnings and errors count as the game's, so that a scenario cannot overlook them.
LogRecord::LogRecord()
    : mListener([this](GM_TOOL::LOG_TYPE type, std::string_view text) { Add(EnumName(type), text); }) {
  mInstance = this;
  mFormerSink = engine_log::SetSink([this](Severity severity, std::string_view text) {
    Add(severity == Severity::Error ? "Error" : severity == Severity::Warning ? "Warning" : "Verbose", text);
    if (mFormerSink) mFormerSink(severity, text);
  });
}

LogRecord::~LogRecord() {
  engine_log::SetSink(mFormerSink);
  mInstance = nullptr;
}

void LogRecord::Add(std::string_view type, std::string_view text) {
  const std::scoped_lock lock(mLock);
  mLines.push_back({std::string(type), std::string(text)});
}

void LogRecord::RegisterCalls() const { FunctionX("logs", TOLUA_logs); }

int LogRecord::TOLUA_logs(lua_State* L) {
  std::vector<Line> lines;
  {
    // The swap takes and clears the lines in one step, so a line logged while the tables are built
    // waits for the next call.
    const std::scoped_lock lock(mInstance->mLock);
    lines.swap(mInstance->mLines);
  }
  lua_newtable(L);
  int count = 0;
  for (const Line& line : lines) {
    lua_newtable(L);
    Put(line.type);
    lua_setfield(L, -2, "type");
    Put(line.text);
    lua_setfield(L, -2, "text");
    lua_rawseti(L, -2, ++count);
  }
  return 1;
}

}  // namespace zambro::test
