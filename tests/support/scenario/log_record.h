// Keeps the game's and the engine's log lines for `Drive.logs`.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/logging/log.h"
#include "platform/base/log.h"

struct lua_State;

namespace zambro::test {

// There is one at a time.
class LogRecord {
 public:
  LogRecord();
  ~LogRecord();

  void RegisterCalls() const;

 private:
  struct Line {
    std::string type;
    std::string text;
  };

  static int TOLUA_logs(lua_State* L);
  void Add(std::string_view type, std::string_view text);

  static inline LogRecord* mInstance = nullptr;

  std::mutex mLock;
  std::vector<Line> mLines;
  LogListener mListener;
  engine_log::Sink mFormerSink;
};

}  // namespace zambro::test
