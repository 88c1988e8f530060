// The grammar of every tab-separated text: tables and localised texts, for the host and for scripts.
//
// A tab ends a cell; LF, CR LF or a lone CR ends a line. A cell that starts with a quotation mark runs to the
// next one that is not doubled, tabs and line breaks included. Every text parses.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zambro {

// A cell, in place in the buffer that was parsed.
struct RawText {
  char* mData = nullptr;
  size_t mSize = 0;

  std::string_view View() const { return {mData, mSize}; }
  bool IsEmpty() const { return mSize == 0; }
};

class Parser {
 public:
  virtual ~Parser() = default;

  // Rewrites the quoted cells inside `text`.
  void Parse(std::span<char> text);

  // Turns each backslash-n into a line feed, in place, and shortens the cell to match.
  static std::string_view MakeNewline(RawText& cell);

  // For the readers that take a zero byte as the end of the text.
  static std::string_view UpToZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

 protected:
  // Empty cells too, except at the very end of the text.
  virtual void AppendText(RawText cell) = 0;
  // At every line break, and once more at the end of the text.
  virtual void AppendLine() = 0;
};

}  // namespace zambro
