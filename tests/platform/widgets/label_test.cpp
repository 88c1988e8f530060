/*
 * Checks how labels measure, wrap, align and colour their text, with a font or a bitmap font, and
 * how a typewriter reveals it. Measurements such as PrintedSize answer at once after a setter,
 * while DrawnArea reads the last drawn frame and so needs RunFrames first.
 */
#include "platform/widgets/label.h"

#include <string>

#include "platform/render/drawing.h"
#include "platform/widgets/bitmap_font.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/typewriter.h"
#include "support/widget_test.h"

namespace zambro::test {
namespace {

class LabelTest : public WidgetTest {
 protected:
  // The fields are JSON members placed after a comma, so there must be at least one.
  Ref<Label> AddLabel(const std::string& fields) { return AddWith<Label>(R"("mFont": "font", )" + fields); }

  // A label that was not drawn gives an empty rectangle, so a width of 0 means that nothing shows.
  static Rect DrawnArea(Ref<Label> label) {
    const DrawList::Item* item = drawing::LastFrame().Find(label);
    return item != nullptr ? drawing::LastFrame().BoundsOf(*item) : Rect{};
  }
};

TEST_F(LabelTest, BoundsAreRightAsSoonAsTheTextChanges) {
  const Ref label = AddLabel(R"("mText": "12", "mPivot": "Left")");
  RunFrames();
  const float before = widgets::RelativeBounds(label->GetTransform()).max.x;
  // No frame runs before the bounds are read. The colour codes take no room, so four digits are
  // twice as wide as two, and the spacing of 10 then adds three gaps, or 30.
  label->SetText("[ff0000]12[-]12");
  EXPECT_NEAR(widgets::RelativeBounds(label->GetTransform()).max.x, 2.f * before, 2.f);
  label->SetSpacingX(10);
  EXPECT_NEAR(static_cast<float>(label->Width()), 2.f * before + 30.f, 2.f);
}

TEST_F(LabelTest, EachOverflowRuleGivesWayInItsOwnPlace) {
  const Ref label = AddLabel(R"("mText": "one two three four five six", "mFontSize": 30, "mWidth": 120,
                                "mHeight": 70, "mOverflow": "Clamp")");
  // Two lines of 30 fit in a height of 70 and a third does not, so Clamp cuts the text.
  EXPECT_EQ(label->PrintedSize().y, 60.f);
  EXPECT_LT(label->CharacterCount(), label->Text().size());

  label->SetOverflow(Overflow::Shrink);
  EXPECT_EQ(label->CharacterCount(), label->Text().size());
  EXPECT_LE(label->PrintedSize().y, 70.f);
  // The lower bound keeps Shrink from making the text smaller than it needs to be.
  EXPECT_GT(label->PrintedSize().y, 50.f);

  // Two lines of Chinese stand further apart than two of the font's own, which would fit in 64.
  label->SetOverflow(Overflow::Clamp);
  label->SetText("一二三四五六七八九十");
  label->SetHeight(64);
  EXPECT_EQ(label->Layout().LineCount(), 1);
  label->SetHeight(80);
  EXPECT_EQ(label->Layout().LineCount(), 2);
  EXPECT_LE(label->PrintedSize().y, 80.f);
  label->SetText("one two three four five six");
  label->SetHeight(70);

  label->SetOverflow(Overflow::ResizeHeight);
  EXPECT_EQ(label->Width(), 120);
  // At a width of 120 the text needs at least three lines of 30; at 700 it fits on one.
  EXPECT_GE(label->Height(), 90);
  label->SetWidth(700);
  EXPECT_EQ(label->Height(), 30);
}

TEST_F(LabelTest, ThePivotPlacesTheTextUnlessItIsAligned) {
  const std::string box = R"("mText": "H", "mOverflow": "Clamp", "mWidth": 200, "mHeight": 200, )";
  const Ref corner = AddLabel(box + R"("mPivot": "BottomRight")");
  const Ref aligned = AddLabel(box + R"("mAlignment": "Left")");
  RunFrames();
  // The pivot makes the origin the box's bottom right corner, so the letter sits just left of it
  // and above. The aligned box keeps its centre at the origin and runs from -100 to 100, so its
  // letter is near -91.
  EXPECT_LT(glm::distance(DrawnArea(corner).Center(), ToScreen({-9, 16})), 6.f);
  EXPECT_LT(glm::distance(DrawnArea(aligned).Center(), ToScreen({-91, 0})), 6.f);
}

TEST_F(LabelTest, ColourCodesAndOutlinesShowInTheirOwnColours) {
  AddLabel(
      R"("mText": "H[0000ff]H[-]", "mFontSize": 80, "mColor": "#00ff00", "mMaterial": {"type": "Material",
      "mShading": "TextOutline", "mColors": [{"name": "_OutlineColor", "value": "#ff0000"}]})");
  RunFrames();
  const Image picture = drawing::Screenshot();
  for (const Pixel color : {kRed, kGreen, kBlue}) {
    EXPECT_GT(CountPixels(picture, color), 200);
  }
}

TEST_F(LabelTest, ABitmapFontTakesThePlaceOfTheFontWhileItIsThere) {
  const Ref digits = AddWith<BitmapFont>(R"("mAtlas": "atlas", "mPrefix": "digit", "mSize": 8)");
  const Ref label = AddLabel(R"("mText": "121\n2", "mFontSize": 16, "mSpacingX": 1)");
  label->SetBitmapFont(digits);
  RunFrames();
  EXPECT_EQ(label->PrintedSize(), Vec2(34, 32));
  EXPECT_LT(glm::distance(DrawnArea(label).Min(), ToScreen({-17, -16})), 0.01f);

  // Setting a font, even the one it already has, takes the bitmap font away.
  label->SetFont(label->GetFont());
  RunFrames();
  EXPECT_FALSE(label->MainTexture());
  EXPECT_GT(DrawnArea(label).width, 0.f);

  label->SetBitmapFont(digits);
  label->SetText("1");
  EXPECT_EQ(label->PrintedSize(), Vec2(8, 16));
  // With the bitmap font destroyed the label must fall back to its font and measure itself again.
  digits->Owner().Destroy();
  RunFrames();
  EXPECT_NE(label->PrintedSize(), Vec2(8, 16));
}

TEST_F(LabelTest, TheTypewriterRevealsTheTextInPlace) {
  const Ref label = AddLabel(R"("mText": "HHHH[ff0000]HHHH[-]HH")");
  RunFrames();
  const Rect whole = DrawnArea(label);
  const Ref typewriter = label->Owner().AddComponent<Typewriter>();
  typewriter->SetCharactersPerSecond(10);
  int finishes = 0;
  typewriter->mOnFinished.Add({label, [&finishes] { ++finishes; }});

  // The codes do not count, so there are ten characters at ten a second: after 0.55 seconds five
  // show, half the width. The left edge must already be where the whole text has it, so nothing
  // shifts as letters appear.
  RunSeconds(0.55f);
  EXPECT_TRUE(typewriter->IsTyping());
  EXPECT_EQ(DrawnArea(label).x, whole.x);
  EXPECT_NEAR(DrawnArea(label).width, whole.width / 2.f, 5.f);
  RunSeconds(0.5f);
  EXPECT_FALSE(typewriter->IsTyping());
  EXPECT_EQ(DrawnArea(label), whole);

  // New text starts the typing again from nothing, and Finish reveals it at once and reports a
  // second finish.
  label->SetText("new");
  RunFrames();
  EXPECT_EQ(DrawnArea(label).width, 0.f);
  typewriter->Finish();
  RunFrames();
  EXPECT_GT(DrawnArea(label).width, 0.f);
  EXPECT_EQ(finishes, 2);
}

}  // namespace
}  // namespace zambro::test
