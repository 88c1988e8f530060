/*
 * Cuts a text into cells and lines in one pass and reports them through the virtual AppendText and
 * AppendLine. Unquoting and newline conversion can only shorten a cell, so both write over
 * characters already read and need no second buffer.
 */
#include "tables/reader/cell_parser.h"

namespace zambro {
namespace {

constexpr char kQuote = '"';

constexpr bool EndsCell(char c) { return c == '\t' || c == '\n' || c == '\r'; }

// Both take the cell at `pos` and leave `pos` on its separator, or at `end`.

RawText TakePlainCell(char*& pos, const char* end) {
  char* const start = pos;
  while (pos != end && !EndsCell(*pos)) ++pos;
  return {start, static_cast<size_t>(pos - start)};
}

RawText TakeQuotedCell(char*& pos, char* end) {
  char* const openingQuote = pos++;
  char* const start = pos;
  char* out = start;
  for (;;) {
    // A cell that is never closed keeps its opening mark.
    if (pos == end) return {openingQuote, static_cast<size_t>(out - openingQuote)};
    // Of a doubled mark the first is skipped here and the second copied below, so "a""b" reads as
    // a"b.
    if (*pos == kQuote && (++pos == end || *pos != kQuote)) break;
    *out++ = *pos++;
  }
  while (pos != end && !EndsCell(*pos) && *pos != '\0') *out++ = *pos++;
  // After the closing mark, a zero byte ends the whole text and not just this cell.
  if (pos != end && *pos == '\0') pos = end;
  return {start, static_cast<size_t>(out - start)};
}

}  // namespace

void Parser::Parse(std::span<char> text) {
  char* pos = text.data();
  char* const end = pos + text.size();
  // A final CR is left unread where a cell would begin: a, tab, CR gives one cell and one
  // AppendLine.
  while (pos != end && !(*pos == '\r' && pos + 1 == end)) {
    const RawText cell = *pos == kQuote ? TakeQuotedCell(pos, end) : TakePlainCell(pos, end);
    if (pos != end || !cell.IsEmpty()) AppendText(cell);
    if (pos == end) break;

    const char separator = *pos++;
    if (separator == '\r' && pos != end && *pos == '\n') ++pos;
    if (separator != '\t') AppendLine();
  }
  AppendLine();
}

std::string_view Parser::MakeNewline(RawText& cell) {
  const size_t first = cell.View().find("\\n");
  if (first == std::string_view::npos) return cell.View();

  // The write position never passes the read position: a\nb shrinks from four characters to three.
  size_t out = first;
  for (size_t in = first; in < cell.mSize; ++in) {
    const bool isEscape = cell.mData[in] == '\\' && in + 1 < cell.mSize && cell.mData[in + 1] == 'n';
    cell.mData[out++] = isEscape ? '\n' : cell.mData[in];
    if (isEscape) ++in;
  }
  cell.mSize = out;
  return cell.View();
}

}  // namespace zambro
