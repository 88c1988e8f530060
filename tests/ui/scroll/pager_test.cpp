/*
 * Builds a paging list from JSON, moves it as a finger would, and compares which item each
 * recycled slot holds and where it lies. AddPager makes a pager and points the shared references
 * at it, Move and Swipe drive it through the view, and Items, SlotOf and PlaceOf read the outcome
 * back. The pages that the list reports gather in one vector, which a second pager goes on
 * filling. A test has to call AddPager first, since the other helpers use what it sets.
 */
#include <limits>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "support/widget_test.h"
#include "ui/components.h"
#include "ui/fitting/camera_sizer.h"
#include "ui/scroll/curve_sizer.h"
#include "ui/scroll/scroll_endless.h"
#include "ui/scroll/scroll_surface.h"
#include "ui/scroll/scroll_view.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using Side = Z3OVScrollEndless::Side;

// Makes the scale that its base keeps readable, and counts the calls of OnPrepare.
class ProbeSlot final : public ScrollSurface {
  ZAMBRO_TYPE(ProbeSlot, ScrollSurface)

 public:
  float Scale() const { return mScale_x; }

  int mPrepared = 0;

 private:
  void OnPrepare() override { ++mPrepared; }
};

// A view of 100 by 100 whose cells are as large.
class PagerTest : public WidgetTest {
 protected:
  // The types are registered before any parsing, because the JSON in AddPager refers to them by
  // name.
  PagerTest() {
    RegisterUiComponents();
    types::Register<ProbeSlot>();
  }

  // May be called again in one test: the references then mean the newest pager, while mPages keeps
  // what the earlier ones reported.
  void AddPager(Side side, int slots, int items, int cell = 100) {
    const Ref<SceneObject> object = Add(R"({"components": [
        {"type": "Panel", "mClipping": "Hard", "mClipRegion": [0, 0, 100, 100], "mClipSoftness": [0, 0]},
        {"type": "Z3OVScrollView", "side": "ScrollLoop"}], "children": [{
        "components": [{"type": "Z3OVScrollEndless"}, {"type": "IScrollCurveSizer", "MaxScale": 2}],
        "children": [{"name": "Pad", "tag": "HideWithIn", "active": false}]}]})");
    mView = object->GetComponent<Z3OVScrollView>();
    mPager = object->GetComponentInChildren<Z3OVScrollEndless>();
    mSizer = mPager->GetComponent<IScrollCurveSizer>();
    mSizer->ReferenceWidth = mSizer->ReferenceHeight = cell;
    mPager->PrefabSurf =
        ParseTemplate("Slot", R"({"components": [{"type": "ProbeSlot"}, {"type": "Widget"}]})");
    // The side, the slot count and the callback are set before Init, which makes the slots.
    // Centring is turned off last, so that a plain Move stays where it ends.
    mPager->PagedSide = side;
    mPager->SURFACE_NUM = slots;
    mPager->onDragingPage = {mPager, [this](int page) { mPages.push_back(page); }};
    mPager->ForceAwake();
    mPager->Init();
    mPager->SetCapacity(items);
    mPager->SetCenterOnScroll(false);
  }

  void Move(Vec2 step, int times = 1) {
    for (int i = 0; i < times; ++i) {
      mView->MoveRelative({step, 0.f});
      mView->SpringDrag();
    }
  }
  // A drag in ten equal steps, so -30 arrives as ten moves of -3, and then time for the centring
  // to come to rest.
  void Swipe(Vec2 distance) {
    mPager->OnDragStarted();
    Move(distance / 10.f, 10);
    mPager->OnMomentumFinished();
    RunSeconds(1.5f);
  }
  // -1 for a hidden slot.
  std::vector<int> Items() const {
    // In the order of the slots, not of the items: 3, 1, 2 means that the first slot has been
    // given item 3.
    std::vector<int> items;
    for (const Ref<ScrollSurface>& slot : mPager->GetTab()) {
      items.push_back(slot->Owner().IsActiveSelf() ? slot->gid() : -1);
    }
    return items;
  }
  // The item must be held by a slot at the moment, as its slot's index is looked up in the table.
  ProbeSlot& SlotOf(int item) const { return *Cast<ProbeSlot>(mPager->GetTab().at(mPager->GetToc(item))); }
  // Includes the scrolling: zero means that the item lies exactly at the scroll position.
  Vec2 PlaceOf(int item) const { return SlotOf(item).GetTransform().LocalPosition(); }

  Ref<Z3OVScrollView> mView;
  Ref<Z3OVScrollEndless> mPager;
  Ref<IScrollCurveSizer> mSizer;
  std::vector<int> mPages;
};

// In each round, later points to where the higher items lie, so moving against it scrolls onwards.
TEST_F(PagerTest, ASlotIsRecycledOnceItIsTwoCellsOutOfSight) {
  for (const auto& [side, later] : {std::pair(Side::Horizontal, Vec2(1, 0)),
                                    {Side::Vertical, Vec2(0, -1)},
                                    {Side::VerticalBottom, Vec2(0, 1)}}) {
    AddPager(side, 3, 4);
    Move(later * -110.f, 2);
    EXPECT_THAT(Items(), ElementsAre(0, 1, 2));
    Move(later * -110.f);
    EXPECT_THAT(Items(), ElementsAre(3, 1, 2));
    // Item 3 begins at 300, and three moves of 110 have taken it to 300 - 330 = -30.
    EXPECT_EQ(PlaceOf(3), later * -30.f);
    // Now 880 along. There are no items after 3, so the other two slots have nothing to show and
    // are hidden.
    Move(later * -110.f, 5);
    EXPECT_THAT(Items(), ElementsAre(3, -1, -1));
    // Twelve moves make 1320, which is 440 past the start, and still the first three items return.
    Move(later * 110.f, 12);
    EXPECT_THAT(Items(), ElementsAre(0, 1, 2));
  }
}

// The item gets the middle slot where it can: 10 of 20 starts the five slots at 8. Near an end
// they are held inside the list, so 1 starts at 0 and 18 at 15. The returned number is the item's
// place among the slots.
TEST_F(PagerTest, TheSlotsAreLaidAroundAnItem) {
  AddPager(Side::Horizontal, 5, 20);
  for (const auto& [item, first] : {std::pair(1, 0), {10, 8}, {18, 15}}) {
    EXPECT_EQ(mPager->RestrainScroll(item, true), item - first);
    EXPECT_THAT(Items(), ElementsAre(first, first + 1, first + 2, first + 3, first + 4));
    EXPECT_EQ(PlaceOf(item), Vec2(0.f));
  }
}

TEST_F(PagerTest, TooFewItemsHideSlotsAndShowThePadding) {
  AddPager(Side::Horizontal, 3, 2);
  EXPECT_THAT(Items(), ElementsAre(0, 1, -1));
  // The pad is inactive in the JSON, so the pager itself must have turned it on.
  EXPECT_TRUE(mPager->Owner().Find("Pad")->IsActiveSelf());
  mPager->SetCapacity(3);
  EXPECT_FALSE(mPager->Owner().Find("Pad")->IsActiveSelf());
}

TEST_F(PagerTest, AReleaseCentresAPageWithinReach) {
  for (const auto& [side, later] :
       {std::pair(Side::Horizontal, Vec2(1, 0)), {Side::VerticalBottomFit, Vec2(0, 1)}}) {
    // Both rounds append to the same vector.
    mPages.clear();
    AddPager(side, 5, 20);
    mPager->SetCenterOnScroll(true);
    mPager->SetCenterOnIndex(0, true);
    // With 20 items, only this limit can keep the fourth swipe from reaching page 4.
    mPager->mPagedMaxReach = 3;
    for (const float distance : {-10.f, -30.f, -190.f, -30.f, 30.f}) Swipe(later * distance);
    // The first 0 comes from SetCenterOnIndex, the rest from the swipes: 10 is too short to turn a
    // page, 30 turns one, 190 leads from 1 to 3, the next stops at the limit, and 30 back gives 2.
    EXPECT_THAT(mPages, ElementsAre(0, 0, 1, 3, 3, 2));
    EXPECT_NEAR(glm::length(PlaceOf(2)), 0, 1);
    EXPECT_TRUE(SlotOf(2).GetIsNearest());
  }
}

// Page 0 is reached by swiping from 5, not by the first layout. The sixth swipe has nowhere to go
// and reports 0 again.
TEST_F(PagerTest, PullingBackTheFirstPageKeepsItWhicheverSlotHoldsIt) {
  AddPager(Side::Horizontal, 7, 20);
  mPager->SetCenterOnScroll(true);
  mPager->SetCenterOnIndex(5, true);
  for (int i = 0; i < 6; ++i) Swipe({30, 0});
  EXPECT_THAT(mPages, ElementsAre(5, 4, 3, 2, 1, 0, 0));
}

TEST_F(PagerTest, AnInstantCentringEndsOneThatIsUnderWay) {
  AddPager(Side::Horizontal, 3, 3);
  mPager->SetCenterOnIndex(2, false);
  // Few enough frames that the first centring is still moving. Were it left running, it would
  // carry the list on to item 2 during the second that follows.
  RunFrames(3);
  mPager->SetCenterOnIndex(1, true);
  RunSeconds(1);
  EXPECT_EQ(PlaceOf(1), Vec2(0.f));
}

// The items lie at -75, 25 and 125. The scale falls from 2 to 1 over one cell, so 2 - 0.75 = 1.25,
// 2 - 0.25 = 1.75, and 1 from there outwards.
TEST_F(PagerTest, SlotsAreScaledByTheirDistanceFromTheScrollPosition) {
  AddPager(Side::Horizontal, 3, 3);
  Move({-75, 0});
  EXPECT_THAT((std::vector{SlotOf(0).Scale(), SlotOf(1).Scale(), SlotOf(2).Scale()}),
              ElementsAre(1.25f, 1.75f, 1.f));
}

TEST_F(PagerTest, ASlotReportsOnlyAChangeThatLasts) {
  AddPager(Side::Horizontal, 1, 1);
  ProbeSlot& slot = SlotOf(0);
  // The slot's number carries over from round to round. Going from 0 to 1 and 2 is reported once,
  // while 3 given twice is expected to report nothing.
  for (const auto& [first, second, reports] : {std::tuple(0, 0, 0), {1, 2, 1}, {3, 3, 0}}) {
    // Drops the count from building the pager and from the round before.
    slot.mPrepared = 0;
    slot.SetGid(first);
    slot.SetGid(second);
    RunFrames(2);
    EXPECT_EQ(slot.mPrepared, reports) << first << ", " << second;
  }
}

TEST_F(PagerTest, OneItemNoCellOrNoSlotsDoNoHarm) {
  AddPager(Side::Horizontal, 3, 1);
  Move({-30, 0});
  EXPECT_EQ(SlotOf(0).Scale(), 1.f);
  mPager->SetCapacity(3);
  Move({-50, 0});
  // Half a cell away gives 2 - 0.5. The 30 moved earlier no longer count, or 80 would give 1.2.
  EXPECT_EQ(SlotOf(0).Scale(), 1.5f);

  // A cell size of zero leaves no distance to divide by, so the slots keep their items however far
  // the view moves.
  AddPager(Side::Horizontal, 3, 10, 0);
  Move({-500, 0});
  EXPECT_THAT(Items(), ElementsAre(0, 1, 2));

  AddPager(Side::Horizontal, 0, 10);
  mPager->SetCenterOnScroll(true);
  Swipe({-500, 0});
  // A swipe without slots passes quietly, but asking for a page outright is an error.
  EXPECT_THROW(mPager->SetCenterOnIndex(0, true), std::logic_error);
}

TEST_F(PagerTest, InitReplacesTheSlotsUnlessTheTemplateOrTheCountIsWrong) {
  AddPager(Side::Horizontal, 3, 3);
  mPager->SURFACE_NUM = 2;
  mPager->Init();
  // Two new slots and the pad; the three old slots are gone.
  EXPECT_EQ(mPager->Owner().ChildCount(), 3);
  // A count that could never be made is refused before anything changes.
  for (const int wrong : {-1, std::numeric_limits<int>::max()}) {
    mPager->SURFACE_NUM = wrong;
    EXPECT_THROW(mPager->Init(), std::invalid_argument);
    EXPECT_EQ(mPager->GetTab().size(), 2);
  }
  // A valid count again, so that only the template can be the reason for the refusal: first one
  // without a ScrollSurface, then none at all.
  mPager->SURFACE_NUM = 2;
  for (const AssetPtr<ObjectTemplate>& wrong : {ParseTemplate("Plain", "{}"), AssetPtr<ObjectTemplate>()}) {
    mPager->PrefabSurf = wrong;
    EXPECT_THROW(mPager->Init(), std::invalid_argument);
    EXPECT_EQ(mPager->GetTab().size(), 2);
  }
}

TEST_F(PagerTest, FittedCellsGrowWithTheDesignSize) {
  AddPager(Side::Horizontal, 0, 0);
  mSizer->ReferenceWidth = 640;
  mSizer->ReferenceHeight = 1280;
  EXPECT_EQ(mSizer->Calculate(Side::HorizontalFit), 640);

  const Ref<CameraSizer> design = mRoot->AddComponent<CameraSizer>();
  design->mDesignWidth = 956;
  design->mDesignHeight = 1276;
  // Only the sides that fit follow the design size. 960 and 1920 are both 1.5 times their
  // reference sizes, and the taller design below brings the factor to 1.25, which makes 800.
  EXPECT_EQ(mSizer->Calculate(Side::Horizontal), 640);
  EXPECT_EQ(mSizer->Calculate(Side::HorizontalFit), 960);
  EXPECT_EQ(mSizer->Calculate(Side::VerticalBottomFit), 1920);
  design->mDesignHeight = 1596;
  EXPECT_EQ(mSizer->Calculate(Side::HorizontalFit), 800);
}

}  // namespace
}  // namespace zambro::test
