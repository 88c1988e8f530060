/*
 * Writes dates and lengths of time by walking a pattern from left to right. AppendFields deals
 * with quotes, escapes and runs of equal letters, and hands each run to DateField or SpanField,
 * which share ClockField for minutes, seconds and fractions. A run that names no field comes back
 * empty and is copied as text. AppendDate first replaces a pattern of at most one letter by a
 * standard picture, whereas a span's pattern is used as given.
 */
#include "platform/text/date_format.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "platform/text/format.h"

namespace zambro::text {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
// Sunday comes first because DateTime::DayOfWeek counts from it.
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr size_t kShortNameLength = 3;
constexpr size_t kFractionDigits = 7;

// Nothing for a letter that names no field.
using Field = std::optional<std::string>;

// Pads with zeros but never cuts: 7 in three digits is "007", 2024 in three stays "2024". The sign
// is dropped, as the fields of a negative span are negative too.
std::string Padded(int64_t value, size_t digits) { return fmt::format("{:0{}}", std::abs(value), digits); }

// Runs longer than two count as two, so 5 is "5" for one letter and "05" for two or more.
std::string TwoDigitField(int value, size_t run) { return Padded(value, std::min<size_t>(run, 2)); }

std::string NumberOrName(int value, std::string_view name, size_t run) {
  // March is "3", "03", "Mar" and "March" for runs of one to four; longer runs also give the full
  // name.
  if (run < kShortNameLength) return Padded(value, run);
  return std::string(run == kShortNameLength ? name.substr(0, kShortNameLength) : name);
}

Field ClockField(TimeSpan time, char letter, size_t run) {
  switch (letter) {
    case 'm': return TwoDigitField(time.Minutes(), run);
    case 's': return TwoDigitField(time.Seconds(), run);
    // Padding to all seven digits before cutting keeps the leading zeros: 500,000 ticks are
    // "0500000", so "ff" gives "05". The fraction is cut, not rounded, and never exceeds seven
    // digits.
    case 'f': return Padded(time.ticks % kTicksPerSecond, kFractionDigits).substr(0, run);
    default: return std::nullopt;
  }
}

Field DateField(DateTime date, char letter, size_t run) {
  switch (letter) {
    case 'y': return Padded(run <= 2 ? date.Year() % 100 : date.Year(), run);
    case 'M': return NumberOrName(date.Month(), kMonthNames[date.Month() - 1], run);
    case 'd': return NumberOrName(date.Day(), kDayNames[date.DayOfWeek()], run);
    case 'H': return TwoDigitField(date.Hour(), run);
    // Moves the hour into 1 to 12: 0 gives 12, 12 stays 12 and 13 gives 1.
    case 'h': return TwoDigitField((date.Hour() + 11) % 12 + 1, run);
    case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, run);
    default: return ClockField(date.TimeOfDay(), letter, run);
  }
}

Field SpanField(TimeSpan span, char letter, size_t run) {
  if (letter == 'd') return Padded(span.Days(), run);
  if (letter == 'h') return TwoDigitField(span.Hours(), run);
  return ClockField(span, letter, run);
}

template <class Value>
void AppendFields(std::string& out, Value value, std::string_view picture,
                  Field (*field)(Value, char, size_t)) {
  while (!picture.empty()) {
    const char first = picture[0];
    size_t used = 1;
    if (first == '\'' || first == '"') {
      const size_t close = picture.find(first, 1);
      if (close == std::string_view::npos) throw FormatError("a quote in a date pattern is not closed");
      out += picture.substr(1, close - 1);
      used = close + 1;
    } else if (first == '\\') {
      if (picture.size() < 2) throw FormatError("a date pattern ends in a backslash");
      out += picture[1];
      used = 2;
    } else if (first != '%') {
      // When the run reaches the end of the picture, the search gives npos and min turns it into
      // the remaining length. A percent sign skips this branch and writes nothing, which lets "%d"
      // mean the bare day field, while "d" alone names a standard picture.
      used = std::min(picture.find_first_not_of(first), picture.size());
      out += field(value, first, used).value_or(std::string(used, first));
    }
    picture.remove_prefix(used);
  }
}

std::string_view StandardPicture(char letter) {
  switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'r':
    // GMT is quoted because its M would otherwise be read as the month. The T and Z in the
    // pictures below name no field and need no quotes.
    case 'R': return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    case 's': return "yyyy-MM-ddTHH:mm:ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy-MM-dd HH:mm:ssZ";
    default: throw FormatError(fmt::format("the pattern {} does not suit a date", letter));
  }
}

}  // namespace

void AppendDate(std::string& out, DateTime date, std::string_view pattern) {
  if (pattern.size() <= 1) pattern = StandardPicture(pattern.empty() ? 'G' : pattern[0]);
  AppendFields(out, date, pattern, DateField);
}

void AppendTimeSpan(std::string& out, TimeSpan span, std::string_view pattern) {
  if (!pattern.empty()) return AppendFields(out, span, pattern, SpanField);
  // Padded drops signs, so the default form writes its own, once and in front: minus 90,061
  // seconds become "-1.01:01:01".
  if (span.ticks < 0) out += '-';
  if (span.Days() != 0) AppendFields(out, span, "d.", SpanField);
  AppendFields(out, span, span.ticks % kTicksPerSecond == 0 ? "hh:mm:ss" : "hh:mm:ss.fffffff", SpanField);
}

}  // namespace zambro::text
