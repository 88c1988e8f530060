// Collects the game's log for as long as it lives, from every thread.
#pragma once

#include <initializer_list>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "core/logging/log.h"

namespace zambro::test {

struct LogLine {
  GM_TOOL::LOG_TYPE type;
  std::string text;

  bool operator==(const LogLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LogLine& line);

class LogCapture {
 public:
  LogCapture();

  // Each removes the lines that it returns and leaves the others.
  std::vector<LogLine> Take();
  std::vector<std::string> TakeNotes() { return TakeTexts({GM_TOOL::LOG_TYPE::Note}); }
  std::vector<std::string> TakeWarnings() { return TakeTexts({GM_TOOL::LOG_TYPE::Warning}); }
  std::vector<std::string> TakeErrors() { return TakeTexts({GM_TOOL::LOG_TYPE::Error}); }
  std::vector<std::string> TakeProblems() {
    return TakeTexts({GM_TOOL::LOG_TYPE::Warning, GM_TOOL::LOG_TYPE::Error});
  }

 private:
  std::vector<std::string> TakeTexts(std::initializer_list<GM_TOOL::LOG_TYPE> types);

  std::mutex mLock;
  std::vector<LogLine> mLines;
  LogListener mListener;
};

}  // namespace zambro::test
