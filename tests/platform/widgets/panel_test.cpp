/*
 * Checks how panels order, batch, clip and fade their widgets, and when they do that work again.
 * Most tests build panels and squares, run frames and read the last frame's draw list or a
 * screenshot. RebuildCount is shared by all panels and never reset here, so tests compare it with
 * an earlier reading.
 */
#include "platform/widgets/panel.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/animation/clip_property.h"
#include "platform/render/drawing.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"
#include "platform/widgets/texture_widget.h"
#include "support/allocation_counter.h"
#include "support/widget_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using PanelTest = WidgetTest;

std::vector<std::string> DrawnNames() {
  std::vector<std::string> names;
  for (const DrawList::Item& item : drawing::LastFrame().Items()) {
    // Items without a source have no name to give and are left out.
    if (item.source) names.push_back(item.source->Name());
  }
  return names;
}

TEST_F(PanelTest, WidgetsAndSpritesShareOneOrder) {
  const Ref above = AddWith<Panel>(R"("mSortingOrder": 2, "mDepth": -5)");
  const Ref dialog = AddWith<Panel>(R"("mDepth": 500)");
  AddSquare("inherits its order", {}, 0, AddWith<Panel>(R"("mDepth": -9)", above->Owner())->Owner());
  Add(R"({"name": "sprite", "components": [{"type": "SpriteRenderer", "mSortingOrder": 1,
          "mSprite": {"type": "Sprite", "mTexture": "white"}}]})");
  const Ref<SceneObject> moved = AddSquare("dialog", {}, -1, dialog->Owner());
  AddSquare("deep", {}, 7);
  AddSquare("first", {0, 50});
  AddSquare("second", {0, -50});
  RunFrames();
  // The sorting order decides first, then the panel's depth, then the widget's. "dialog" at -1
  // follows "deep" at 7 because its panel is at 500, and the nested panel takes the order 2 of its
  // parent, which puts its square after the sprite at 1.
  EXPECT_THAT(DrawnNames(), ElementsAre("first", "second", "deep", "dialog", "sprite", "inherits its order"));

  dialog->SetDepth(-1);
  RunFrames();
  EXPECT_EQ(DrawnNames().front(), "dialog");

  moved->SetParent(above->Owner());
  RunFrames();
  EXPECT_EQ(DrawnNames().back(), "dialog");
  // Without a panel above it a widget is not drawn, so five of the six remain.
  moved->SetParent(nullptr);
  RunFrames();
  EXPECT_THAT(DrawnNames(), SizeIs(5));
}

TEST_F(PanelTest, OnlyAChangeOfTheDrawCallsCountsAsARebuild) {
  const Ref first = AddSquare("first", {})->GetComponent<TextureWidget>();
  const Ref second = AddSquare("second", {}, 1)->GetComponent<TextureWidget>();
  int fills = 0;
  first->mOnPostFill = {first, [&fills](Widget&, size_t, WidgetGeometry&) { ++fills; }};
  RunFrames();
  EXPECT_THAT(first->GetPanel()->DrawCalls(), SizeIs(1));
  const int32_t count = Panel::RebuildCount();

  // Moving and tinting must reach the screen without filling the geometry again or rebuilding the
  // draw calls. The left edge is at 360 + 5 - 50 = 315.
  first->GetTransform().SetLocalPosition({5, 5, 0});
  first->SetColor({1.f, 0.f, 0.f, 0.5f});
  RunFrames(5);
  EXPECT_EQ(Panel::RebuildCount(), count);
  EXPECT_EQ(fills, 1);
  EXPECT_NEAR(drawing::LastFrame().BoundsOf(*drawing::LastFrame().Find(first)).x, 315.f, 0.01f);

  // Another shader splits the shared draw call in two.
  second->SetShader(Shader::BuiltIn(Shading::Grey));
  RunFrames();
  EXPECT_EQ(Panel::RebuildCount(), count + 1);
  // At least one queue number stays free between the two.
  EXPECT_GT(*second->RenderQueue() - 1, *first->RenderQueue());
}

TEST_F(PanelTest, AnIdleFrameAllocatesNothing) {
  const Ref panel = AddWith<Panel>(R"("mClipping": "Soft", "mSortingLayer": "Default")");
  AddSquare("square", {120, 0}, 0, panel->Owner());
  // The text is too long for a string's inline storage, so copying it in a frame would show up as
  // an allocation.
  AddWith<Label>(R"("mFont": "font", "mText": "A text too long to be kept in place")", panel->Owner());
  input::InjectMouseMove(ToScreen({120, 0}));
  RunFrames(3);

  // Counting starts after three frames have filled the buffers that are kept. The names are read
  // only after the count, since collecting them allocates.
  const AllocationCounter allocations;
  RunFrames(10);
  EXPECT_EQ(allocations.Count(), 0U);
  EXPECT_THAT(DrawnNames(), SizeIs(2));
}

// A widget that moves in depth in an otherwise idle frame, as the lobby's do, sorts the panel again.
TEST_F(PanelTest, ARebuildOnceWarmAllocatesNothingAndKeepsTheTreeOrderWithinADepth) {
  AddSquare("back", {}, 1);
  const Ref moving = AddSquare("moving", {}, 2)->GetComponent<Widget>();
  AddSquare("front", {}, 1);
  RunFrames(3);
  const int32_t count = Panel::RebuildCount();

  const AllocationCounter allocations;
  // Each depth differs from the one before it, so each of the three frames must rebuild once.
  for (const int depth : {0, 2, 0}) {
    moving->SetDepth(depth);
    RunFrames();
  }
  EXPECT_EQ(allocations.Count(), 0U);
  EXPECT_EQ(Panel::RebuildCount(), count + 3);
  EXPECT_THAT(DrawnNames(), ElementsAre("moving", "back", "front"));
  // All three now share depth 1, so the order in the tree decides, wherever the widget was sorted
  // before.
  moving->SetDepth(1);
  RunFrames();
  EXPECT_THAT(DrawnNames(), ElementsAre("back", "moving", "front"));
}

TEST_F(PanelTest, AlphaIsInheritedAndOpenToTweensAndClips) {
  const Ref panel = AddWith<Panel>(R"("mAlpha": 1)");
  const Ref group = AddWith<Widget>(R"("mColor": [1, 1, 1, 0.5])", panel->Owner());
  const Ref widget = AddSquare("square", {}, 0, group->Owner())->GetComponent<Widget>();
  tween::Alpha(panel, 0.5f, 0.1f);
  RunSeconds(0.2f);
  // The panel's 0.5 times the group's 0.5 gives 0.25, which over black makes white 255 * 0.25,
  // about 64.
  EXPECT_FLOAT_EQ(widget->FinalAlpha(), 0.25f);
  EXPECT_NEAR(PixelAt(drawing::Screenshot(), {}).r, 64, 1);

  BoundProperty::Find(widget->Owner(), ClipProperty::Color).value().Set({1, 0, 0, 1});
  // A panel at alpha 0 takes its widgets out of the draw calls, though the square's own colour is
  // opaque.
  BoundProperty::Find(panel->Owner(), ClipProperty::Alpha).value().Set(Vec4(0.f));
  RunFrames();
  EXPECT_EQ(widget->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_THAT(DrawnNames(), IsEmpty());
  EXPECT_EQ(widget->RenderQueue(), std::nullopt);
}

TEST_F(PanelTest, BeyondTheFarDistanceNothingShowsButTexturesStayInUse) {
  const Ref<SceneObject> frame = AddSquare("frame", {});
  frame->GetTransform().SetLocalPosition({0, 0, 1280 * 11 * 0.5f});
  RunFrames();
  EXPECT_THAT(DrawnNames(), IsEmpty());
  // The texture still counts as drawn, so code that frees unused textures must keep it while the
  // widget is merely far away.
  EXPECT_TRUE(Panel::IsTextureDrawn(*frame->GetComponent<Widget>()->MainTexture()));
}

TEST_F(PanelTest, ClipsNestAndFadeOverTheirSoftness) {
  const Ref outer = AddWith<Panel>(R"("mClipping": "Hard", "mClipRegion": [0, 0, 400, 40])");
  const Ref inner = AddWith<Panel>(
      R"("mClipping": "Soft", "mClipRegion": [0, 0, 80, 400], "mClipSoftness": [20, 0])", outer->Owner());
  AddSquare("square", {}, 0, inner->Owner());
  RunFrames();
  const Image picture = drawing::Screenshot();
  // The outer clip ends at y = 20 and the inner one at x = 40. The softness fades inwards over 20
  // units, so x = 30 is halfway, about 128. The square itself reaches 50, so at 42 only the clip
  // can hide it.
  EXPECT_EQ(PixelAt(picture, {0, 18}).r, 255);
  EXPECT_EQ(PixelAt(picture, {0, 22}).r, 0);
  EXPECT_NEAR(PixelAt(picture, {30, 0}).r, 128, 12);
  EXPECT_EQ(PixelAt(picture, {42, 0}).r, 0);
}

TEST_F(PanelTest, TheConstrainOffsetBringsABoxInOrMakesItCover) {
  const Ref panel =
      AddWith<Panel>(R"("mClipping": "Soft", "mClipRegion": [0, 0, 220, 220], "mClipSoftness": [10, 10])");
  const auto offset = [&](Vec2 center, float side) {
    return panel->ConstrainOffset(Bounds::Around(Vec3(center, 0.f), {side, side, 0.f}));
  };
  // The softness leaves -100 to 100 of the region. A box of 60 around (90, -200) ends at 120 and
  // -230 and must move by -20 and 130 to fit. A box of 400 cannot fit and must cover instead:
  // around (130, -150) it starts at -70 and ends at 50, so it moves by -30 and 50.
  EXPECT_EQ(offset({70, -70}, 60), Vec3(0));
  EXPECT_EQ(offset({90, -200}, 60), Vec3(-20, 130, 0));
  EXPECT_EQ(offset({100, -100}, 400), Vec3(0));
  EXPECT_EQ(offset({130, -150}, 400), Vec3(-30, 50, 0));
}

TEST_F(PanelTest, BoundsAreExactAndSkipWhatIsOffOrClipped) {
  // A scale of zero cannot be undone, so bounds taken through world space would be lost here.
  const Ref<SceneObject> content = Add(R"({"position": [33.3, 71.7], "scale": [0, 0, 0]})");
  EXPECT_EQ(widgets::RelativeBounds(content->GetTransform()).Size(), Vec3(0));

  AddSquare("scaled", {100, 0}, 0, content)->GetTransform().SetLocalScale(Vec3(2.f));
  AddSquare("off", {0, 900}, 0, content)->SetActive(false);
  const Ref clip = AddWith<Panel>(R"("mClipping": "Hard", "mClipRegion": [0, 0, 20, 20])", content);
  AddSquare("clipped", {-900, 0}, 0, clip->Owner());

  const Bounds bounds = widgets::RelativeBounds(content->GetTransform());
  // The clip adds only its own 10 units to the left of the square, which covers 0 to 200. Neither
  // the inactive square nor the clipped one counts.
  EXPECT_EQ(bounds.min, Vec3(-10, -100, 0));
  EXPECT_EQ(bounds.max, Vec3(200, 100, 0));
  // Measured from the clipping panel itself, its own clip does not cut the contents: -900 - 50 =
  // -950.
  EXPECT_EQ(widgets::RelativeBounds(clip->GetTransform()).min.x, -950);
  EXPECT_NEAR(widgets::WorldBounds(AddSquare("plain", {})->GetTransform()).max.y, 50.f / 640.f, 1e-6f);
}

}  // namespace
}  // namespace zambro::test
