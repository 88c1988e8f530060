#include "platform/render/text_layout.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/text/unicode.h"

namespace zambro {
namespace {

constexpr std::string_view kEndOfColor = "[-]";
constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr std::u32string_view kNeverFirstInLine = U",.!?:;)，。、！？：；）」』】》…";
// A text measured and then wrapped to its own width must stay on one line, whatever the rounding.
constexpr float kWidthTolerance = 1e-2f;

uint32_t gLastVersion = 0;

// Removes "[rrggbb]" or "[rrggbbaa]" from the start of the text.
std::optional<Color> TakeColor(std::string_view& text) {
  if (!text.starts_with('[')) return std::nullopt;
  uint32_t value = 0;
  const char* end = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr;
  const auto digits = static_cast<size_t>(end - text.data() - 1);
  if ((digits != kRgbDigits && digits != kRgbaDigits) || !text.substr(digits + 1).starts_with(']'))
    return std::nullopt;
  text.remove_prefix(digits + 2);
  if (digits == kRgbDigits) value = value << 8U | UINT8_MAX;
  return Color::FromBytes(value >> 24U, value >> 16U, value >> 8U, value);
}

bool IsBlank(char32_t codePoint) { return text::IsWhiteSpace(codePoint) && codePoint != kNoBreakSpace; }

// Chinese and Japanese have no blanks, and break between any two characters.
bool MayBreakBetween(char32_t left, char32_t right) {
  if (IsBlank(right) || kNeverFirstInLine.find(right) != std::u32string_view::npos) return false;
  return IsBlank(left) || left >= kFirstIdeographic || right >= kFirstIdeographic;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style) {
  mStyle = style;
  mVersion = ++gLastVersion;
  mCharacters.clear();
  mLineWidths.clear();
  mLineCount = 0;
  mNextTop = 0.f;
  mLastOverhang = 0.f;
  if (mStyle.font) ReadCharacters(text);

  const auto hasRoom = [this] { return mStyle.maxLines <= 0 || mLineCount < mStyle.maxLines; };
  size_t placed = 0;
  while (placed < mCharacters.size() && hasRoom()) placed = PlaceLine(placed);
  mIsCut = placed < mCharacters.size();
  mCharacters.resize(placed);
  if (placed > 0 && mCharacters.back().codePoint == '\n' && hasRoom()) PlaceLine(placed);
  Align();
}

void TextLayout::ReadCharacters(std::string_view text) {
  mOpenColors.clear();
  for (std::string_view rest = text; !rest.empty();) {
    if (mStyle.hasMarkup && rest.starts_with(kEndOfColor)) {
      rest.remove_prefix(kEndOfColor.size());
      if (!mOpenColors.empty()) mOpenColors.pop_back();
    } else if (const std::optional<Color> color = mStyle.hasMarkup ? TakeColor(rest) : std::nullopt) {
      mOpenColors.push_back(*color);
    } else {
      const size_t offset = text.size() - rest.size();
      char32_t codePoint = text::TakeCodePoint(rest);
      if (codePoint == '\t') codePoint = ' ';
      if (codePoint < ' ' && codePoint != '\n') continue;
      const float advance = codePoint == '\n' ? 0.f : mStyle.font->Advance(codePoint) * mStyle.size;
      const bool isColored = !mOpenColors.empty();
      mCharacters.push_back(
          {codePoint, offset, {}, advance, 0, isColored ? mOpenColors.back() : Color(), isColored});
    }
  }
}

// Returns where the next line begins. A word wider than a line is broken wherever it must be.
size_t TextLayout::PlaceLine(size_t first) {
  const Font& font = *mStyle.font;

  size_t end = first;
  size_t lastBreak = first;
  bool isWrapped = false;
  for (float x = 0.f; end < mCharacters.size();) {
    Character& character = mCharacters[end];
    if (end > first) {
      const char32_t before = mCharacters[end - 1].codePoint;
      if (MayBreakBetween(before, character.codePoint)) lastBreak = end;
      if (character.codePoint != '\n')
        x += mStyle.spacing.x + font.Kerning(before, character.codePoint) * mStyle.size;
      isWrapped = mStyle.wrapWidth > 0.f && !IsBlank(character.codePoint) &&
                  x + character.advance > mStyle.wrapWidth + kWidthTolerance;
      if (isWrapped) break;
    }
    character.pen.x = x;
    character.line = mLineCount;
    x += character.advance;
    ++end;
    if (character.codePoint == '\n') break;
  }
  if (isWrapped && lastBreak > first) end = lastBreak;

  // Blanks at the end of a line take no room where it was wrapped, or where they would not fit.
  float width = 0.f;
  for (const Character& character : std::span(mCharacters).subspan(first, end - first)) {
    const float right = character.pen.x + character.advance;
    const bool hangs = isWrapped || (mStyle.wrapWidth > 0.f && right > mStyle.wrapWidth);
    if (!hangs || !IsBlank(character.codePoint)) width = std::max(width, right);
  }
  mLineWidths.push_back(width);

  // A line of glyphs that a fallback draws taller than the font's own script stands that much further from
  // its neighbours, so that the room between the lines is what the font's own lines leave.
  float overhang = 0.f;
  for (const Character& character : std::span(mCharacters).subspan(first, end - first))
    overhang = std::max(overhang, font.FallbackOverhang(character.codePoint));
  if (mLineCount > 0) mNextTop += std::max(overhang, mLastOverhang) * mStyle.size;
  mLastOverhang = overhang;
  const float baseline = -mNextTop - mStyle.size * (1.f + font.Ascent() - font.Descent()) * 0.5f;
  for (Character& character : std::span(mCharacters).subspan(first, end - first)) character.pen.y = baseline;
  mNextTop += mStyle.size + mStyle.spacing.y;
  ++mLineCount;
  return end;
}

void TextLayout::Align() {
  mSize = Vec2(0.f);
  if (mLineCount == 0) return;
  mSize = {std::ranges::max(mLineWidths), mNextTop - mStyle.spacing.y};
  if (mStyle.alignment == TextAlignment::Left) return;
  const float share = ShareBefore(mStyle.alignment);
  for (Character& character : mCharacters) character.pen.x += (mSize.x - mLineWidths[character.line]) * share;
}

}  // namespace zambro
