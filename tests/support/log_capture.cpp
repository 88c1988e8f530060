/*
 * Gathers log lines from every thread under one lock and hands them out by type, removing what it
 * returns.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <utility>

namespace zambro::test {

std::ostream& operator<<(std::ostream& out, const LogLine& line) {
  return out << EnumName(line.type) << ": " << line.text;
}

// `mListener` is the last member, so it starts after the lock and the lines exist and ends before
// they go.
LogCapture::LogCapture()
    : mListener([this](GM_TOOL::LOG_TYPE type, std::string_view text) {
        const std::scoped_lock lock(mLock);
        mLines.push_back({type, std::string(text)});
      }) {}

std::vector<LogLine> LogCapture::Take() {
  const std::scoped_lock lock(mLock);
  return std::exchange(mLines, {});
}

std::vector<std::string> LogCapture::TakeTexts(std::initializer_list<GM_TOOL::LOG_TYPE> types) {
  const std::scoped_lock lock(mLock);
  const auto wanted = [types](const LogLine& line) { return std::ranges::count(types, line.type) > 0; };
  std::vector<std::string> texts;
  for (const LogLine& line : mLines) {
    if (wanted(line)) texts.push_back(line.text);
  }
  // Still under the same lock, so a line that arrives meanwhile cannot be erased without having
  // been returned.
  std::erase_if(mLines, wanted);
  return texts;
}

}  // namespace zambro::test
