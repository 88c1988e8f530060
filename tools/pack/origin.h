// Where in the content folder something was written, and the error that says so.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zambro::pack {

struct Origin {
  std::string Text() const { return fmt::format("{}:{}", file, line); }

  std::string file;
  int line = 1;
};

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  ContentError(const Origin& origin, std::string_view problem)
      : std::runtime_error(fmt::format("{}: {}", origin.Text(), problem)) {}
};

// Runs `action`, blaming the origin for any error that does not name a place already.
template <class Action>
auto At(const Origin& origin, Action&& action) {
  try {
    return action();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(origin, error.what());
  }
}

// A text that is a whole file, or that a description made. Only in a whole file do its lines mean anything to
// the author.
struct SourceText {
  Origin LineOrigin(int line) const { return isWholeFile ? Origin{origin.file, line} : origin; }

  Origin OffsetOrigin(size_t offset) const {
    const std::string_view before = std::string_view(text).substr(0, offset);
    return LineOrigin(1 + static_cast<int>(std::ranges::count(before, '\n')));
  }

  std::string text;
  Origin origin;
  bool isWholeFile = false;
};

}  // namespace zambro::pack
