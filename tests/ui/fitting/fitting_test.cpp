/*
 * Builds small layouts from JSON and checks the sizes, scales and places that fitting gives them.
 * AddFitted puts two corner markers and the tested object into one stretched layout and runs
 * frames, after which the tests read plain numbers. AddSizer goes through it to set the static
 * CameraSizer::main, which DesignSize reads and the controllers scale from, so whether a sizer was
 * added before is part of a test's meaning. Screen size and safe area are shared state too, and
 * are set before the layout that should be measured with them.
 */
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/input/collider.h"
#include "platform/render/screen.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "support/widget_test.h"
#include "ui/components.h"
#include "ui/fitting/camera_sizer.h"
#include "ui/fitting/constraint_sticker.h"
#include "ui/fitting/scale_controllers.h"
#include "ui/fitting/stretched_sticker.h"
#include "ui/scroll/scroll_objects.h"

namespace zambro::test {
namespace {

class FittingTest : public WidgetTest {
 protected:
  FittingTest() { RegisterUiComponents(); }

  // A measured screen with markers in two corners. Returns its child "It", which has these components.
  Ref<SceneObject> AddFitted(std::string_view components) {
    // Doubled braces are literal braces to fmt, and the single pair takes the caller's text. That
    // text is a comma-separated run of JSON objects without the enclosing brackets, so one call
    // can give "It" several components.
    const Ref<SceneObject> layout =
        Add(fmt::format(R"({{"components": [{{"type": "StretchedSticker"}}], "children": [
      {{"name": "T", "components": [{{"type": "DelegateSticker", "widgetContainer": "/", "side": "TopRight"}}]}},
      {{"name": "B", "components": [{{"type": "DelegateSticker", "widgetContainer": "/", "side": "BottomLeft"}}]}},
      {{"name": "It", "components": [{}]}}]}})",
                        components));
    RunFrames(2);
    return layout->Find("It");
  }
  Ref<SceneObject> AddSizer() {
    return AddFitted(
        R"({"type": "CameraSizer", "Container": "/", "topPosition": "/T", "bottomPosition": "/B"})");
  }
  // Reads through CameraSizer::main without a check, so a sizer must have been added first.
  static glm::ivec2 DesignSize() {
    return {CameraSizer::main->mDesignWidth, CameraSizer::main->mDesignHeight};
  }
  static glm::ivec2 SizeOf(Ref<SceneObject> object) {
    return {object->GetComponent<Widget>()->Width(), object->GetComponent<Widget>()->Height()};
  }
};

TEST_F(FittingTest, TheDesignSizeIsTheScreenInTheRootsUnits) {
  // The height stays 1280 units while the width follows the aspect ratio and is rounded down: 1080
  // by 2340 gives 1080 * 1280 / 2340 = 590.8, hence 590.
  for (const glm::ivec3 row :
       {glm::ivec3(720, 1280, 720), {1080, 2340, 590}, {1536, 2048, 960}, {1080, 1920, 720}}) {
    screen::SetSize(row.x, row.y);
    const Ref<SceneObject> sizer = AddSizer();
    EXPECT_EQ(DesignSize(), glm::ivec2(row.z, 1280)) << row.x << " by " << row.y;
    // The marker only serves the measuring and is switched off afterwards.
    EXPECT_FALSE(sizer->Find("../T")->IsActiveSelf());
  }
}

TEST_F(FittingTest, AResizeMeasuresAgainButKeepsTheLayout) {
  const Ref<SceneObject> sizer = AddSizer();
  // The resize has to come after the sizer. The raw width then follows the screen, 1536 * 1280 /
  // 2048 = 960, while the design width keeps the 720 it was first measured with.
  screen::SetSize(1536, 2048);
  RunFrames(2);
  EXPECT_EQ(StretchedSticker::On(sizer->Parent())->mRawWidth, 960);
  EXPECT_EQ(DesignSize().x, 720);
}

TEST_F(FittingTest, DestroyingAnOlderSizerLeavesTheMainOne) {
  const Ref<SceneObject> older = AddSizer();
  const Ref<SceneObject> newer = AddSizer();
  // The newer sizer has already taken over main, so the older one may not clear it as it goes.
  older->Destroy();
  RunFrames();
  EXPECT_EQ(CameraSizer::main, newer->GetComponent<CameraSizer>());
}

TEST_F(FittingTest, ControllersScaleFromTheDesignSizeAndNotWithoutOne) {
  const auto add = [this](std::string_view type) {
    return Add(
        fmt::format(R"({{"components": [{{"type": "Widget", "mWidth": 101}}, {{"type": "{}"}}], "children": [
        {{"name": "BG", "components": [{{"type": "Widget", "mWidth": 360, "mHeight": 701}}]}}]}})",
                    type));
  };
  // Must run before AddSizer: with no design size to scale from, the controller leaves the scale
  // at 1.
  EXPECT_EQ(add("TopBarController")->GetTransform().LocalScale(), Vec3(1.f));

  AddSizer();
  EXPECT_FLOAT_EQ(add("TopBarController")->GetTransform().LocalScale().x, 1.125f);
  EXPECT_FLOAT_EQ(add("Wide640Controller")->GetTransform().LocalScale().x, 0.92f);
  EXPECT_FLOAT_EQ(add("ButtonDownCtrl")->GetTransform().LocalScale().x, 716.f / 720.f);
  // 101 * 1.125 is 113.6, so the expected 114 is rounded to the nearest unit and not cut off.
  EXPECT_EQ(SizeOf(add("WideSpriteCtrl")), glm::ivec2(114, 100));
  // Widening the 360 by 701 background to 720 doubles its height to 1402. The expected 61 is half
  // of what that has over 1280.
  EXPECT_EQ(add("WideTribeController")->GetTransform().LocalPosition(), Vec3(0.f, 61.f, 0.f));

  // This BG has no Widget to measure, so the scale falls back to 1 although a design size exists
  // by now.
  const auto bare = Add(R"({"components": [{"type": "WideTribeController"}], "children": [{"name": "BG"}]})");
  EXPECT_EQ(bare->GetComponent<WideTribeController>()->CurrentScale(), 1.f);
}

TEST_F(FittingTest, PinnedObjectsKeepClearOfUnsafeMargins) {
  struct Case {
    Rect safe;
    std::string side;
    Vec2 place;
  };
  // Each safe area is x, y, width and height on a 720 by 1280 screen, with y counted from the top.
  // In the last row it reaches from 590 down to -610 about the middle, so "Left" is centred at
  // -10. The first row has no margin at the top, yet "Top" stands at 640 - 60 = 580, taking over
  // the 60 left free at the bottom.
  for (const auto& [safe, side, place] : {Case{{0, 0, 720, 1220}, "Top", {0, 580}},
                                          {{0, 0, 720, 1220}, "Bottom", {0, -580}},
                                          {{0, 50, 720, 1200}, "TopLeft", {-360, 590}},
                                          {{20, 50, 690, 1200}, "BottomRight", {350, -610}},
                                          {{20, 50, 690, 1200}, "Left", {-340, -10}}}) {
    screen::SetSafeArea(safe);
    const auto pinned =
        AddFitted(R"({"type": "DelegateSticker", "widgetContainer": "/", "side": ")" + side + "\"}");
    EXPECT_EQ(Vec2(pinned->GetTransform().LocalPosition()), place) << side;
  }
}

TEST_F(FittingTest, ABoxCoversTheScreen) {
  const auto box = AddFitted(R"({"type": "Widget", "mPivot": "Left"}, {"type": "BoxCollider"},
      {"type": "ResizeBoxSticker", "widgetContainer": "/", "autoResizeBoxCollider": true})");
  // The box reaches 8 units beyond the 720 by 1280 screen in both directions.
  EXPECT_EQ(SizeOf(box), glm::ivec2(728, 1288));
  EXPECT_EQ(box->GetComponent<Collider>()->Size(), Vec2(728.f, 1288.f));
  // The pivot is on the left edge, so the collider's centre lies half the width, 728 / 2 = 364, to
  // its right.
  EXPECT_EQ(box->GetComponent<Collider>()->Center(), Vec2(364.f, 0.f));
}

TEST_F(FittingTest, APhotoFillsItsAreaByItsMode) {
  mAssets["photo"] = SolidTexture(kWhite, 750, 1000);
  const auto add = [this](std::string_view mode) {
    return AddFitted(
        fmt::format(R"({{"type": "TextureWidget", "mTexture": "photo"}}, {{"type": "NGUIPhotoFill",
        "Container": "/", "topPosition": "/T", "bottomPosition": "/B", "scalingInt": "{}"}})",
                    mode));
  };
  // The area is 720 by 1280 and the photo 750 by 1000. "Landscape" fits the width and keeps the
  // ratio, 1000 * 720 / 750 = 960. "Portrait" changes the height alone, and "PortraitFitShort"
  // fits the height and widens to 750 * 1280 / 1000 = 960.
  EXPECT_EQ(SizeOf(add("None")), glm::ivec2(750, 1000));
  EXPECT_EQ(SizeOf(add("Landscape")), glm::ivec2(720, 960));
  EXPECT_EQ(SizeOf(add("Portrait")), glm::ivec2(750, 1280));
  EXPECT_EQ(SizeOf(add("PortraitFitShort")), glm::ivec2(960, 1280));
  EXPECT_EQ(add("PortraitFit")->GetTransform().LocalPosition().y, 0.f);
  // Comes last because the sizes above count on the narrower screen.
  screen::SetSize(1536, 2048);
  EXPECT_EQ(add("PortraitFit")->GetTransform().LocalPosition().y, -128.f);
}

TEST_F(FittingTest, AScrollViewsGridIsPlacedByItsConstraint) {
  using enum ConstraintSticker::Constraint;
  AddSizer();
  const Ref<ConstraintSticker> sticker = mRoot->AddComponent<ConstraintSticker>();
  const auto grid = [&](auto constraint) {
    // The result is dereferenced unchecked, so this lambda must not be given None, which yields no
    // layout.
    return Vec2(sticker->LayOut(600, 1400, constraint)->gridPosition);
  };
  // The content is 600 by 1400. Horizontal and VerticalBottom place the grid 105 short of half its
  // size, 300 - 105 and 700 - 105. The 60 of the fitted kinds is half the difference to the design
  // size, (720 - 600) / 2 across and (1400 - 1280) / 2 along the height.
  EXPECT_EQ(grid(Horizontal), Vec2(-195, 0));
  EXPECT_EQ(grid(HorizontalCenter), Vec2(0, 0));
  EXPECT_EQ(grid(HorizontalCenterFit), Vec2(60, 0));
  EXPECT_EQ(grid(VerticalBottom), Vec2(0, -595));
  EXPECT_EQ(grid(VerticalBottomFit), Vec2(0, 60));
  EXPECT_EQ(grid(VerticalBottomCenterFit), Vec2(0, -60));
  EXPECT_EQ(sticker->LayOut(600, 1400, Horizontal)->tabBarPosition, Vec3(-103, 0, 0));
  EXPECT_FALSE(sticker->LayOut(600, 1400, None));
}

// The list may be initialised before or after the layout is fitted.
TEST_F(FittingTest, AScrollViewIsFittedBetweenItsMarkers) {
  for (const bool isListFirst : {true, false}) {
    const Ref<SceneObject> layout = Add(R"({"components": [{"type": "StretchedSticker"},
        {"type": "M3SVSettings", "TopSticker": "View", "TabGrid": "View/List", "TabBarIn": "View/List/Bar",
         "dragInst": "View"},
        {"type": "ConstraintSticker", "widgetContainer": "/", "kTopPosition": "T", "kBottomPosition": "B",
         "kConstraint": "Vertical", "kDesignedSpacing": 100}], "children": [
        {"name": "T", "position": [300, 500]}, {"name": "B", "position": [-300, -301]},
        {"name": "View", "components": [{"type": "Panel", "mClipping": "Hard"}, {"type": "Z3OVScrollView"},
                                        {"type": "BoxCollider"}],
         "children": [{"name": "List", "components": [{"type": "Z3OVScrollObjects"}],
                       "children": [{"name": "Bar", "components": [{"type": "Widget"}]}]}]}]})");
    const Ref<SceneObject> view = layout->Find("View");
    const Ref<Z3OVScrollObjects> list = view->GetComponentInChildren<Z3OVScrollObjects>();
    if (isListFirst) list->Init();
    RunFrames(2);
    // No frame follows in this order, so Init itself has to leave the list with the fitted place.
    if (!isListFirst) list->Init();
    // The markers span 600 by 801 units, from y 500 down to -301. The middle, 99.5, is cut to a
    // whole 99.
    EXPECT_EQ(view->GetTransform().LocalPosition(), Vec3(0, 99, 0));
    EXPECT_EQ(view->GetComponent<Panel>()->FinalClipRegion(), Vec4(0, 0, 600, 801));
    EXPECT_EQ(view->GetComponent<BoxCollider>()->Size(), Vec2(620, 801));
    EXPECT_EQ(SizeOf(view->Find("List/Bar")), glm::ivec2(2, 801));
    // Half the height less half the designed spacing: 400.5 - 50, cut to 350.
    EXPECT_EQ(list->mBasedOnPos, Vec3(0, 350, 0));
    EXPECT_FALSE(layout->Find("T")->IsActiveSelf());
  }
}

}  // namespace
}  // namespace zambro::test
