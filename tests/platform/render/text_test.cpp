/*
 * Checks text from its layout to the pixels on the screen. The layout tests fill the shared
 * mLayout through Lines, WidthOf or InkGap and then read sizes, colours and the cut from it, so
 * such a check belongs to the latest call. The drawing tests put a TextRenderer into the scene and
 * count pixels on screenshots, or watch the version of the glyph atlas to learn how many glyphs
 * were made. The font tests hand in readers that count or fail, which shows when a file is really
 * read.
 */
#include <array>
#include <cfloat>

#include "platform/device/files.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/text_renderer.h"
#include "platform/text/unicode.h"
#include "support/font_files.h"
#include "support/picture_test.h"

namespace zambro::test {
namespace {

using drawing::Screenshot;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class TextTest : public PictureTest {
 protected:
  Ref<TextRenderer> AddText(std::string_view text, float size) {
    const Ref<TextRenderer> renderer = SceneObject::Create("Text")->AddComponent<TextRenderer>();
    renderer->GetTransform().SetPosition({50.f, 50.f, 0.f});
    renderer->SetFont(mFont, size);
    renderer->SetText(text);
    return renderer;
  }

  // Rebuilds the lines from the laid out characters, so blanks and line breaks show up at the end
  // of the line that they close. A wrapWidth or maxLines of 0 sets no limit.
  std::vector<std::string> Lines(std::string_view text, float wrapWidth, int maxLines = 0) {
    mLayout.Set(text, {.font = mFont, .size = 20.f, .wrapWidth = wrapWidth, .maxLines = maxLines});
    std::vector<std::string> lines(mLayout.LineCount());
    for (const auto& character : mLayout.Characters())
      text::AppendCodePoint(lines[character.line], character.codePoint);
    return lines;
  }

  float WidthOf(std::string_view text) {
    Lines(text, 0.f);
    return mLayout.Size().x;
  }

  // The pixels between the ink of the first line and that of the second.
  float InkGap(std::string_view text, float size) {
    // Both of the first two lines need some ink: a line without any keeps its start value, and the
    // gap comes out absurdly large.
    mLayout.Set(text, {.font = mFont, .size = size});
    std::array<float, 2> bottoms{FLT_MAX, FLT_MAX};
    std::array<float, 2> tops{-FLT_MAX, -FLT_MAX};
    for (const auto& character : mLayout.Characters()) {
      const GlyphImage glyph = mFont->Rasterise(character.codePoint, size);
      // Later lines have no place in the two arrays, and a glyph without height, such as a blank,
      // has no ink to measure.
      if (character.line > 1 || glyph.image.Height() == 0) continue;
      const float top = character.pen.y + static_cast<float>(glyph.top);
      tops.at(character.line) = std::max(tops.at(character.line), top);
      bottoms.at(character.line) =
          std::min(bottoms.at(character.line), top - static_cast<float>(glyph.image.Height()));
    }
    return bottoms[0] - tops[1];
  }

  AssetPtr<Font> mFont = LoadTestFont();
  TextLayout mLayout;
};

TEST_F(TextTest, WrapsAtBlanksAndBetweenIdeographs) {
  // The width is kept in a variable because the next call to Lines lays out other text in mLayout.
  const float width = WidthOf("one two");
  // The blank at the break stays on the first line but hangs over the edge: it neither forces an
  // earlier break nor counts in the size checked below.
  EXPECT_THAT(Lines("one two three", width), ElementsAre("one two ", "three"));
  EXPECT_FLOAT_EQ(mLayout.Size().x, width);
  EXPECT_FLOAT_EQ(mLayout.Size().y, 40.f);
  // A word too long for the line is broken between letters, and a line takes at least one letter
  // even where none fits.
  EXPECT_THAT(Lines("mmmmm", WidthOf("mm")), ElementsAre("mm", "mm", "m"));
  EXPECT_THAT(Lines("ab", 1.f), ElementsAre("a", "b"));
  // The full stop may not begin a line, so it pulls the third ideograph down with it, although all
  // three would have fitted.
  EXPECT_THAT(Lines("一二三。四", WidthOf("一二三")), ElementsAre("一二", "三。四"));
  // The carriage return is dropped, and a break at the very end opens one more, empty line.
  EXPECT_THAT(Lines("a\r\n\nb\n", 0.f), ElementsAre("a\n", "\n", "b\n", ""));
  EXPECT_FALSE(mLayout.IsCut());
  EXPECT_THAT(Lines("a\nb\nc", 0.f, 2), ElementsAre("a\n", "b\n"));
  EXPECT_TRUE(mLayout.IsCut());
}

TEST_F(TextTest, LinesOfATallerFallbackLeaveTheRoomOfTheFontsOwnLines) {
  constexpr float kSize = 36.f;
  const float latin = InkGap("HELLO\nHELLO", kSize);
  // This reads the layout that InkGap has just left behind, so it has to come before the loop.
  EXPECT_FLOAT_EQ(mLayout.Size().y, 2.f * kSize) << "the font's own lines are as high as its size";
  for (const std::string_view text :
       {"左右滑动方块，\n填满一行即可消除！", "HE 左右\nHELLO", "HELLO\n填满"}) {
    SCOPED_TRACE(text);
    EXPECT_GE(InkGap(text, kSize), latin - 1.f);
  }
  mLayout.Set("填满", {.font = mFont, .size = kSize});
  EXPECT_FLOAT_EQ(mLayout.Size().y, kSize) << "a single line keeps the height that its box was made for";
}

TEST_F(TextTest, MarkupNestsAndAnythingElseIsText) {
  // Each [-] returns to the colour before: b is green, c is red again and d has none. The third
  // [-] has nothing left to end, yet it is not shown. Codes with a wrong length, a wrong digit or
  // no closing bracket stay as text.
  EXPECT_THAT(Lines("[ff0000]a[00FF0080]b[-]c[-]d[-][12][ff00zz][ff0000", 0.f),
              ElementsAre("abcd[12][ff00zz][ff0000"));
  const std::span characters = mLayout.Characters();
  EXPECT_EQ(characters[1].color, Color::FromBytes(0, 255, 0, 128));
  EXPECT_EQ(characters[2].color, Color::FromBytes(255, 0, 0));
  EXPECT_FALSE(characters[3].isColored);
}

TEST_F(TextTest, DrawsColoursOutlinesAndFallbackGlyphs) {
  const Ref<TextRenderer> text = AddText("[ff0000]H[-]口", 50.f);
  const Image plain = Screenshot();
  EXPECT_GT(CountPixels(plain.Crop(0, 25, 40, 50), kRed), 200);
  EXPECT_GT(CountPixels(plain.Crop(35, 25, 65, 50), kWhite), 200);

  text->SetSharedMaterial(MakeAsset<Material>(Shading::TextOutline));
  text->SharedMaterial()->SetColor(Material::kOutlineColor, {0.f, 0.f, 1.f, 1.f});
  const Image outlined = Screenshot();
  EXPECT_GT(CountPixels(outlined, kBlue), 800);
  // The outline of the second glyph may reach over to the H; if it were drawn above the letter,
  // red pixels would be lost.
  EXPECT_EQ(CountPixels(outlined, kRed), CountPixels(plain, kRed)) << "no outline covers a letter";
}

TEST_F(TextTest, FallbackGlyphsTakeTheWeightOfABoldFace) {
  const Ref<TextRenderer> text = AddText("口", 50.f);
  const int lent = CountPixels(Screenshot(), kWhite, 128);
  // Now the Chinese font is the text's own font, so the glyph appears in its natural weight. If
  // that covers 1000 pixels, the lent one must have covered more than 1250.
  text->SetFont(MakeAsset<Font>(files::Read(kChineseFontFile)), 50.f);
  const int own = CountPixels(Screenshot(), kWhite, 128);
  EXPECT_GT(lent, own * 5 / 4) << "the glyph keeps the fallback's light weight";
}

TEST_F(TextTest, IsAsSharpScaledUpAsAtItsOwnSize) {
  const Ref<TextRenderer> text = AddText("Ag", 60.f);
  const Image native = Screenshot();
  // Size 6 scaled by 10 covers the same 60 pixels. An equal count of pure white shows that the
  // glyphs were made for the size on screen, not stretched from 6.
  text->SetFont(mFont, 6.f);
  text->GetTransform().SetLocalScale(Vec3(10.f));
  text->GetTransform().SetPosition({50.01f, 50.01f, 0.f});
  EXPECT_EQ(CountPixels(Screenshot(), kWhite), CountPixels(native, kWhite));
}

TEST_F(TextTest, GrowingMakesFewGlyphsAndSettlesOnTheExactSize) {
  const Ref<TextRenderer> text = AddText("A", 60.f);
  // The text passes through 60 sizes, from 1 to 60 pixels. A glyph for each would make 60, but
  // stretching those at hand must do with five at most.
  for (int frame = 1; frame <= 60; ++frame) {
    text->GetTransform().SetLocalScale(Vec3(static_cast<float>(frame) / 60.f));
    RunFrames();
  }
  const uint32_t glyphsMade = glyph_atlas::Page()->Version();
  EXPECT_LE(glyphsMade, 5U);
  // Once the size rests, exactly one more glyph is made, for the final size.
  RunFrames(10);
  EXPECT_EQ(glyph_atlas::Page()->Version(), glyphsMade + 1);
}

TEST_F(TextTest, AFullAtlasHarmsNoText) {
  AddText("Ok", 40.f);
  const Image before = Screenshot();
  std::string many;
  // Thirty squares of 256 by 256 hold 1,966,080 pixels, more than the 1,048,576 of a page 1024
  // wide and high, so the atlas has to grow. The new text stands outside the picture, which must
  // therefore stay the same to the byte.
  for (char32_t codePoint = U'一'; codePoint < U'一' + 30; ++codePoint)
    text::AppendCodePoint(many, codePoint);
  AddText(many, 256.f)->GetTransform().SetPosition({0.f, 1000.f, 0.f});
  EXPECT_EQ(Screenshot().Bytes(), before.Bytes());
  EXPECT_GT(glyph_atlas::Page()->Width(), 1024);
}

TEST_F(TextTest, AFontReadLateReadsEachFileOnceAndOnlyForTheGlyphsDrawn) {
  int reads = 0;
  const auto counted = [&reads](const char* file) {
    return MakeAsset<Font>(FontFileReader([&reads, file] {
      ++reads;
      return files::Read(file);
    }));
  };
  const AssetPtr<Font> font = counted(kLatinFontFile);
  font->SetFallback(counted(kChineseFontFile));
  const Ref<TextRenderer> text = AddText("Hi", 50.f);
  text->SetFont(font, 50.f);
  Screenshot();
  EXPECT_EQ(reads, 1) << "the fallback was read for text that needs none of it";

  text->SetText("H口");
  const Image picture = Screenshot();
  EXPECT_EQ(reads, 2);
  EXPECT_GT(CountPixels(picture.Crop(35, 25, 65, 50), kWhite), 200);
  text->SetText("口H");
  Screenshot();
  EXPECT_EQ(reads, 2);
}

TEST_F(TextTest, AFontFileThatFailsWhenFirstReadIsLoggedOnceAndDrawsNothing) {
  const Ref<TextRenderer> text = AddText("", 50.f);
  for (const char* failure : {"unreadable", "damaged"}) {
    // Comparing with a string_view compares the letters; two plain char pointers would be compared
    // by address.
    text->SetFont(MakeAsset<Font>(FontFileReader([failure]() -> std::string {
                    if (failure == std::string_view("damaged")) return "no font";
                    throw std::runtime_error("the disk is gone");
                  })),
                  50.f);
    text->SetText(std::string("Hi ") + failure);
    EXPECT_EQ(CountPixels(Screenshot(), kBlack), kSide * kSide) << failure;
    EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("without glyphs"))) << failure;
    // TakeEngineProblems empties the list, so a second drawing would show here if the failed read
    // were tried and logged again.
    Screenshot();
    EXPECT_THAT(TakeEngineProblems(), IsEmpty()) << failure;
  }
}

TEST_F(TextTest, RefusesBadFonts) {
  // Bytes handed over directly are parsed in the constructor, so this failure is thrown at once
  // instead of being logged at the first drawing.
  EXPECT_THROW(MakeAsset<Font>("no font"), std::runtime_error);
  EXPECT_THROW(mFont->SetFallback(mFont), std::invalid_argument);
}

}  // namespace
}  // namespace zambro::test
