// The scroll view with a plain list, and the grid.
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/widgets/widget.h"
#include "support/widget_test.h"
#include "ui/components.h"
#include "ui/scroll/drag_scroll_view.h"
#include "ui/scroll/grid.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/spring_scroll.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;

// Local places in child order, inactive children included, so expected lists also show what a
// layout left untouched.
std::vector<Vec2> PlacesBelow(const Component& parent) {
  std::vector<Vec2> places;
  for (const Ref<SceneObject>& child : parent.Owner().Children()) {
    places.emplace_back(child->GetTransform().LocalPosition());
  }
  return places;
}

class ListTest : public WidgetTest {
 protected:
  ListTest() { RegisterUiComponents(); }

  // A view of 300 by 300 with rows of 100 from its top down. The list is not initialised.
  void AddList(int rows, Ref<SceneObject> parent = nullptr) {
    const Ref<SceneObject> object = Add(R"({"components": [
        {"type": "Panel", "mClipping": "Hard", "mClipRegion": [0, 0, 300, 300]},
        {"type": "Z3OVScrollView", "scale": [0, 1, 0]}],
        "children": [{"position": [0, 100], "components": [{"type": "Z3OVScrollObjects"}]}]})",
                                        parent);
    mView = object->GetComponent<Z3OVScrollView>();
    mList = object->GetComponentInChildren<Z3OVScrollObjects>();
    for (int i = 0; i < rows; ++i) {
      const Ref<SceneObject> row = AddSquare(fmt::format("Row{}", i), Vec2(0, -100 * i), 0, mList->Owner());
      // Only rows nested in an outer view get the flag that lets them choose between the two.
      row->AddComponent<Z3OVDragScrollView>()->ThisIsUpAndDown = static_cast<bool>(parent);
    }
    RunFrames();
  }
  // Leaves the finger down, so the test decides when, or whether, to let go.
  void Drag(const std::vector<Vec2>& way) {
    Touch(TouchPhase::Began, Vec2(0.f));
    for (const Vec2 place : way) Touch(TouchPhase::Moved, place);
  }
  // The list starts at y 100, which puts the first row of 100 at the top of the view, whose edge
  // is at 150.
  float Scrolled() const { return mList->GetTransform().LocalPosition().y - 100.f; }

  Ref<Z3OVScrollView> mView;
  Ref<Z3OVScrollObjects> mList;
};

TEST_F(ListTest, StepsAreRoundedDownAndTheRestIsKept) {
  AddList(0);
  std::vector<float> steps;
  mView->onDragScroll = {mView, [&steps](Vec3 step) { steps.push_back(step.x); }};
  // The rest carries over: -0.4 steps -1 and keeps 0.6, 0.3 makes 0.9 and no step, 0.2 makes 1.1
  // and steps 1, and 2.5 makes 2.6 and steps 2.
  for (const float x : {-0.4f, 0.3f, 0.2f, 2.5f}) mView->MoveRelative({x, 0.f, 0.f});
  EXPECT_THAT(steps, ElementsAre(-1, 1, 2));
}

TEST_F(ListTest, AViewTakesTouchesBeforeItsListIsInitialised) {
  // Six rows would overflow the view, but without Init the list has no extent to scroll by, and
  // the touch must simply do nothing.
  AddList(6);
  mView->disableDragIfFits = true;
  Drag({{0, 20}, {0, 80}});
  Touch(TouchPhase::Ended, {0, 80});
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), 0);
}

// A drag is reported as it starts and as it is let go, only when the view starts drags smoothly; a tap is no
// drag.
TEST_F(ListTest, ADragIsReportedOnlyWhenTheViewStartsItSmoothly) {
  struct Case {
    bool isSmooth;
    std::vector<Vec2> way;
    int reports;
    float scrolled;
  };
  for (const auto& [isSmooth, way, reports, scrolled] :
       {Case{true, {{0, 20}, {0, 80}}, 1, 60}, Case{true, {}, 0, 0},
        Case{false, {{0, 20}, {0, 80}}, 0, 80}}) {
    AddList(6);
    mList->Init();
    mView->smoothDragStart = isSmooth;
    int started = 0;
    int finished = 0;
    mList->onDragWhenStarted = {mList, [&started] { ++started; }};
    mList->onDragWhenFinished = {mList, [&finished] { ++finished; }};
    Drag(way);
    EXPECT_NEAR(Scrolled(), scrolled, 1) << isSmooth << way.size();
    Touch(TouchPhase::Ended, way.empty() ? Vec2(0.f) : way.back());
    EXPECT_EQ(started, reports) << isSmooth << way.size();
    EXPECT_EQ(finished, reports) << isSmooth << way.size();
    // Removes the whole view, which would otherwise lie under the next round's and take part in
    // its touches.
    mList->Owner().Parent()->Destroy();
    RunFrames();
  }
}

TEST_F(ListTest, ContentThatFitsMayRefuseDrags) {
  // Three rows of 100 fill the 300 exactly, which still counts as fitting.
  AddList(3);
  mList->Init();
  mView->disableDragIfFits = true;
  EXPECT_FALSE(mView->shouldMoveVertically());
  Drag({{0, 20}, {0, 80}});
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ListTest, WithoutASpringTheEdgeIsHard) {
  AddList(6);
  mList->Init();
  mView->dragEffect = Z3OVScrollView::DragEffect::Momentum;
  Drag({{0, -20}, {0, -80}});
  EXPECT_EQ(Scrolled(), 0);
  // The same press turns round and leaves momentum towards the end. Six rows in a view of 300
  // leave 300 to scroll, and without a spring the list stops right there.
  Touch(TouchPhase::Moved, {0, 140});
  Touch(TouchPhase::Ended, {0, 140});
  RunSeconds(2);
  EXPECT_EQ(Scrolled(), 300);
}

TEST_F(ListTest, TheWheelNeedsAFactor) {
  AddList(20);
  mList->Init();
  // The zero comes first, as the scrolled place carries over into the next round.
  for (const float factor : {0.f, 2.f}) {
    mView->scrollWheelFactor = factor;
    input::InjectMouseMove(ToScreen({0, 0}));
    input::InjectMouseWheel(-2.f);
    RunSeconds(1);
    EXPECT_EQ(Scrolled() > 50, factor != 0.f) << Scrolled();
  }
}

TEST_F(ListTest, AWheelPastTheTopSpringsBack) {
  AddList(20);
  mList->Init();
  mView->scrollWheelFactor = 2.f;
  input::InjectMouseMove(ToScreen({0, 0}));
  input::InjectMouseWheel(-1.f);
  RunSeconds(1);
  // Stops the test if the wheel did nothing, since the final 0 would then prove nothing.
  ASSERT_GT(Scrolled(), 50) << Scrolled();
  input::InjectMouseWheel(10.f);
  RunSeconds(3);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ListTest, AStepsCallbackMayClampTheList) {
  AddList(6);
  mList->Init();
  // The callback moves the list again from inside MoveRelative, so the view must cope with being
  // called back in the middle of a step.
  mList->onDragWithinBounds = {mList, [this] { mView->RestrictWithinBounds(true); }};
  mView->MoveRelative({0, 1000, 0});
  EXPECT_EQ(Scrolled(), 300);
}

TEST_F(ListTest, AJumpIsClampedByWhereItLands) {
  AddList(6);
  mList->Init();
  // MoveRelative does not clamp by itself: 400 is 100 beyond the limit of 300, and ConstrainOffset
  // gives the way back.
  mView->MoveRelative({0, 400, 0});
  EXPECT_EQ(mView->ConstrainOffset().y, -100);
  mList->ResetPosition(true);
  EXPECT_EQ(Scrolled(), 0);
  // The order matters: 6 and -1 are no rows and must leave the 200 of the first pair as it is. Row
  // 5 would need 500 and is held at 300.
  for (const auto& [index, scrolled] : {std::pair(2, 200), {6, 200}, {-1, 200}, {5, 300}}) {
    mList->RestrainScroll(index);
    EXPECT_EQ(Scrolled(), scrolled) << index;
  }
}

TEST_F(ListTest, ASpringArrivesAndEndsEvenFarFromTheOrigin) {
  AddList(6);
  mList->Init();
  const Ref<SpringScroll> spring =
      SpringScroll::Begin(mView->Owner(), {0, 5000, 0}, 13, Z3OVScrollView::SideEffect::ScrollUpDown);
  RunSeconds(3);
  EXPECT_FALSE(spring->IsEnabled());
  EXPECT_NEAR(Scrolled(), 5000, 1);
}

TEST_F(ListTest, TheFirstDragOfAPressPicksTheInnerOrTheOuterView) {
  // Without momentum the outer view stops with the finger, so the sum below holds nothing but the
  // drag.
  const Ref<Z3OVScrollView> outer = AddWith<Z3OVScrollView>(R"("scale": [1, 0, 0], "momentumAmount": 0)");
  float sideways = 0.f;
  outer->onDragScroll = {outer, [&sideways](Vec3 step) { sideways += step.x; }};
  AddList(6, outer->Owner());
  mList->Init();

  // The first 20 units decide for the outer view and are spent on it, leaving 60 - 20 = 40
  // sideways. The later 50 upwards are lost to both. The second press is the reverse: the inner
  // view gets 70 - 20 = 50, and the sum stays at 40.
  Drag({{20, 0}, {60, 0}, {60, 50}});
  Touch(TouchPhase::Ended, {60, 50});
  EXPECT_EQ(Scrolled(), 0);
  Drag({{0, 20}, {0, 70}, {90, 70}});
  EXPECT_NEAR(Scrolled(), 50, 1);
  EXPECT_NEAR(sideways, 40, 1);
}

TEST_F(ListTest, ItemsAreStackedByTheirHeights) {
  AddList(5);
  SceneObject& rows = mList->Owner();
  rows.Child(1).GetTransform().SetLocalScale(Vec3(0.5f));
  // Tagged or inactive rows take no room and keep their old places, -200 and -300. Row 4 moves up
  // into the gap, which is why -200 occurs twice.
  rows.Child(2).SetTag("HideWithIn");
  rows.Child(3).SetActive(false);
  mList->padding = 10;
  mList->RepositionNow();
  EXPECT_THAT(PlacesBelow(*mList),
              ElementsAre(Vec2(0, 0), Vec2(0, -130), Vec2(0, -200), Vec2(0, -300), Vec2(0, -200)));

  // Sorts before "Row0" and "Row4", so this row becomes the base, keeps its -130, and the others
  // stack above it. The child order that PlacesBelow reports does not change.
  rows.Child(1).SetName("First");
  mList->sorted = true;
  mList->direction = Z3OVScrollObjects::Direction::Up;
  mList->RepositionNow();
  EXPECT_THAT(PlacesBelow(*mList),
              ElementsAre(Vec2(0, -70), Vec2(0, -130), Vec2(0, -200), Vec2(0, -300), Vec2(0, 50)));
}

TEST_F(ListTest, AGridLaysOutOnceAndAgainOnRequest) {
  const Ref<Z3OVGrid> grid = AddWith<Z3OVGrid>(R"("maxPerLine": 2, "cellWidth": 100, "cellHeight": 50)");
  for (int i = 0; i < 4; ++i) SceneObject::Create("Cell", grid->Owner())->SetActive(i != 1);
  RunFrames();
  // Without a request the new pivot has no effect in the next frame; it shows only after
  // SetRepositionNow.
  grid->pivot = Pivot::Center;
  RunFrames();
  EXPECT_THAT(PlacesBelow(*grid), ElementsAre(Vec2(0, 0), Vec2(0, 0), Vec2(100, 0), Vec2(0, -50)));

  grid->arrangement = Z3OVGrid::Arrangement::Vertical;
  grid->SetRepositionNow(true);
  RunFrames();
  // Three active cells fill columns of two and span 100 by 50, so centring shifts them by (-50,
  // 25). The inactive cell takes no slot but is shifted as well.
  EXPECT_THAT(PlacesBelow(*grid), ElementsAre(Vec2(-50, 25), Vec2(-50, 25), Vec2(-50, -25), Vec2(50, 25)));

  grid->arrangement = Z3OVGrid::Arrangement::CellSnap;
  grid->pivot = Pivot::TopLeft;
  // GetChild counts active cells only, so index 1 is the third child. Halves snap to the even
  // cell: 250 / 100 = 2.5 goes to 2, and 175 / 50 = 3.5 goes to 4, giving (200, 200).
  grid->GetChild(1)->SetLocalPosition({250, 175, 0});
  EXPECT_FALSE(grid->RemoveChild(grid->Owner().Child(1).GetTransform()));
  // Lays out at once without the removed cell, which therefore keeps (50, 25). It remains a child
  // of the grid's object, so the next layout picks it up again and snaps it to (0, 0).
  EXPECT_TRUE(grid->RemoveChild(grid->GetChild(2)));
  EXPECT_THAT(PlacesBelow(*grid), ElementsAre(Vec2(0, 0), Vec2(-50, 25), Vec2(200, 200), Vec2(50, 25)));

  // Null is ignored.
  grid->AddChild(nullptr);
  grid->AddChild(SceneObject::Create("Late", mRoot)->GetTransform(), true);
  EXPECT_THAT(PlacesBelow(*grid),
              ElementsAre(Vec2(0, 0), Vec2(-50, 25), Vec2(200, 200), Vec2(0, 0), Vec2(0, 0)));
}

}  // namespace
}  // namespace zambro::test
