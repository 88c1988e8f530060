/*
 * Expands placeholders in a single pass over the format. FormatReader copies literal text straight
 * to the output and hands back one placeholder at a time; ValueWriter then appends the chosen
 * argument to the same string, and Pad inserts blanks around it afterwards. An error thrown midway
 * leaves the text written so far in the output.
 */
#include "platform/text/format.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/text/date_format.h"
#include "platform/text/number_format.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

// Indices and widths stay below this, so that a bad format cannot ask for gigabytes of padding.
constexpr int kNumberLimit = 1'000'000;

// The pattern views the format text, which must outlive it.
struct Placeholder {
  size_t index = 0;
  int width = 0;
  std::string_view pattern;
};

class FormatReader {
 public:
  explicit FormatReader(std::string_view format) : mFormat(format), mRest(format) {}

  // Copies the text up to the next placeholder and reads that. Nothing at the end of the format.
  std::optional<Placeholder> Next(std::string& out) {
    while (true) {
      out += TakeUntilBrace();
      if (mRest.empty()) return std::nullopt;
      if (Take("{{")) {
        out += '{';
      } else if (Take("}}")) {
        out += '}';
      } else {
        return TakePlaceholder();
      }
    }
  }

 private:
  Placeholder TakePlaceholder() {
    Placeholder placeholder;
    // A lone closing brace in the text also ends up here and is refused.
    Require(Take("{"));
    placeholder.index = TakeNumber();
    if (Take(",")) {
      SkipBlanks();
      // The sign is taken before the number, so {0, -5:N2} gives index 0, width -5 and pattern N2.
      placeholder.width = Take("-") ? -TakeNumber() : TakeNumber();
    }
    // The pattern ends at the next brace of either kind, so it cannot contain one.
    if (Take(":")) placeholder.pattern = TakeUntilBrace();
    Require(Take("}"));
    return placeholder;
  }

  int TakeNumber() {
    const auto atDigit = [this] { return !mRest.empty() && mRest[0] >= '0' && mRest[0] <= '9'; };
    Require(atDigit());
    int number = 0;
    for (; atDigit(); mRest.remove_prefix(1)) {
      number = number * 10 + (mRest[0] - '0');
      // Checking after each digit also keeps the int from overflowing: the largest value reached
      // is 9,999,999.
      Require(number < kNumberLimit);
    }
    SkipBlanks();
    return number;
  }

  std::string_view TakeUntilBrace() {
    const std::string_view taken = mRest.substr(0, mRest.find_first_of("{}"));
    mRest.remove_prefix(taken.size());
    return taken;
  }

  bool Take(std::string_view expected) {
    if (!mRest.starts_with(expected)) return false;
    mRest.remove_prefix(expected.size());
    return true;
  }

  void SkipBlanks() {
    while (mRest.starts_with(' ')) mRest.remove_prefix(1);
  }

  void Require(bool wellFormed) const {
    if (!wellFormed) throw FormatError(fmt::format("malformed placeholder in \"{}\"", mFormat));
  }

  // Kept whole for error messages, while mRest shrinks as it is read.
  std::string_view mFormat;
  std::string_view mRest;
};

struct ValueWriter {
  std::string& out;
  std::string_view pattern;

  // Takes both text alternatives of the variant and ignores the pattern.
  void operator()(std::string_view value) const { out += value; }
  void operator()(FormatArg::Integer value) const { text::AppendNumber(out, value, pattern); }
  void operator()(float value) const { text::AppendNumber(out, value, pattern); }
  void operator()(double value) const { text::AppendNumber(out, value, pattern); }
  void operator()(DateTime value) const { text::AppendDate(out, value, pattern); }
  void operator()(TimeSpan value) const { text::AppendTimeSpan(out, value, pattern); }
};

// Width counts UTF-16 units, not bytes, and longer values are not cut. For ab, width 4 puts two
// blanks in front and -4 puts them behind.
void Pad(std::string& out, size_t start, int width) {
  const size_t length = text::Utf16Length(std::string_view(out).substr(start));
  const size_t wanted = std::abs(width);
  if (length < wanted) out.insert(width < 0 ? out.size() : start, wanted - length, ' ');
}

}  // namespace

FormatArg::FormatArg(const std::exception& error) : mValue(DescribeException(error)) {}

void AppendFormat(std::string& out, std::string_view format, FormatArgs args) {
  FormatReader reader(format);
  while (const std::optional<Placeholder> placeholder = reader.Next(out)) {
    if (placeholder->index >= args.size()) {
      throw FormatError(fmt::format("no argument {} for \"{}\"", placeholder->index, format));
    }
    // Must be noted before the value is written, since Pad measures from here.
    const size_t start = out.size();
    std::visit(ValueWriter{out, placeholder->pattern}, args[placeholder->index].Get());
    if (placeholder->width != 0) Pad(out, start, placeholder->width);
  }
}

std::string FormatList(std::string_view format, FormatArgs args) {
  std::string out;
  AppendFormat(out, format, args);
  return out;
}

std::string FormatValue(const FormatArg& value, std::string_view pattern) {
  std::string out;
  // No FormatReader is involved, so this pattern may contain braces.
  std::visit(ValueWriter{out, pattern}, value.Get());
  return out;
}

}  // namespace zambro
