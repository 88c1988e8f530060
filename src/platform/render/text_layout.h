// Breaks a text into lines and places its characters, in the units of its font size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/render/font.h"

namespace zambro {

enum class TextAlignment { Left, Center, Right };
ZAMBRO_ENUM_NAMES(TextAlignment, Left, Center, Right)

// How much of a line's spare room lies before it.
inline float ShareBefore(TextAlignment alignment) { return static_cast<float>(alignment) * 0.5f; }

struct TextStyle {
  AssetPtr<Font> font;
  float size = 24.f;  // Also the height of a line, but for one that a taller fallback face draws.
  Vec2 spacing{0.f};  // Added between characters, and between lines.
  TextAlignment alignment = TextAlignment::Left;
  float wrapWidth = 0.f;  // At 0, only line feeds end a line.
  int maxLines = 0;       // At 0, any number.
  bool hasMarkup = true;  // "[rrggbb]" or "[rrggbbaa]" begins a colour, and "[-]" ends it.
};

// The text's box has its top left corner at the origin, so every y is negative. Lines are aligned within
// the widest of them. Laying out again allocates nothing unless the text is longer.
class TextLayout {
 public:
  struct Character {
    char32_t codePoint;
    size_t offset;  // Of its first byte in the text.
    Vec2 pen;       // On the baseline.
    float advance;
    int line;
    Color color;     // That of the markup,
    bool isColored;  // when it is inside any.
  };

  void Set(std::string_view text, const TextStyle& style);

  const TextStyle& Style() const { return mStyle; }
  Vec2 Size() const { return mSize; }
  int LineCount() const { return mLineCount; }
  // Whether maxLines left something out.
  bool IsCut() const { return mIsCut; }
  // Blanks and line feeds too, but no markup.
  std::span<const Character> Characters() const { return mCharacters; }
  // Changes with every Set.
  uint32_t Version() const { return mVersion; }

 private:
  void ReadCharacters(std::string_view text);
  size_t PlaceLine(size_t first);
  void Align();

  TextStyle mStyle;
  std::vector<Character> mCharacters;
  std::vector<Color> mOpenColors;
  std::vector<float> mLineWidths;
  Vec2 mSize{0.f};
  int mLineCount = 0;
  float mNextTop = 0.f;  // Of the line to be placed, before any room that it needs for a taller fallback.
  float mLastOverhang = 0.f;
  bool mIsCut = false;
  uint32_t mVersion = 0;
};

}  // namespace zambro
