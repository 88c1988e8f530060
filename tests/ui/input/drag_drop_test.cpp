/*
 * Drives a draggable item with simulated touches and checks where it ends up and which drops it
 * reports. The fixture sets up a clipping tray, a root that holds the item while it is lifted, and
 * a target. DragTo leaves the finger down, so a test chooses how the drag ends: by release, lost
 * focus, disabling, a second finger or a direct call. ExpectAtRest then checks the state that an
 * ended drag must leave behind, including the static list of dragged items that all items share.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/lifecycle.h"
#include "platform/widgets/panel.h"
#include "support/widget_test.h"
#include "ui/components.h"
#include "ui/input/drag_drop_item.h"
#include "ui/input/drag_drop_places.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The item stands at (-100, 0) in a tray that clips to 400 by 200; the target lies above the tray.
class DragDropTest : public WidgetTest {
 protected:
  static constexpr Vec2 kHome{-100, 0};
  static constexpr Vec2 kTarget{0, 400};
  static constexpr Vec2 kNowhere{0, -400};

  DragDropTest() {
    RegisterUiComponents();
    mTray = AddWith<Panel>(R"("mClipping": "Hard", "mClipRegion": [0, 0, 400, 200])")->Owner();
    mLifted = SceneObject::Create("Lifted", mRoot)->AddComponent<DragDropRoot>();
    AddSquare("Target", kTarget);
    mItem = AddSquare("Item", kHome, 1, mTray)->AddComponent<DragDropItem>();
    // Collects the name of the target per reported drop, so an empty list means that no callback
    // ran.
    mItem->onDragDropRelease = {
        mItem, [this](Ref<SceneObject>, Ref<SceneObject> target) { mDrops.push_back(target->Name()); }};
    RunFrames();
  }

  // The item trails the finger by the 20 units that it takes to start the drag.
  void DragTo(Vec2 place) {
    Touch(TouchPhase::Began, kHome);
    // Starts the drag. The item does not catch up on these 20 units, so with the finger at (0,
    // 400) it stands at (-20, 400).
    Touch(TouchPhase::Moved, kHome + Vec2(20, 0));
    Touch(TouchPhase::Moved, place);
  }
  glm::ivec2 Place() const { return glm::round(Vec2(mItem->GetTransform().LocalPosition())); }
  // Checks the parent as well as the place, because Place is local and would look right under the
  // wrong parent.
  void ExpectAtRest(glm::ivec2 place = kHome) const {
    EXPECT_EQ(mItem->Owner().Parent(), mTray);
    EXPECT_EQ(Place(), place);
    EXPECT_TRUE(mItem->interactable());
    EXPECT_THAT(DragDropItem::draggedItems, IsEmpty());
  }

  Ref<SceneObject> mTray;
  Ref<DragDropRoot> mLifted;
  Ref<DragDropItem> mItem;
  std::vector<std::string> mDrops;
};

TEST_F(DragDropTest, OnlyAReleaseOverATargetIsReported) {
  for (const Vec2 place : {kNowhere, kTarget}) {
    DragTo(place);
    EXPECT_EQ(Place(), glm::ivec2(place - Vec2(20, 0)));
    EXPECT_THAT(DragDropItem::draggedItems, ElementsAre(mItem));
    Touch(TouchPhase::Ended, place);
    ExpectAtRest();
  }
  // One list for both rounds: the release over nothing added no entry.
  EXPECT_THAT(mDrops, ElementsAre("Target"));
}

TEST_F(DragDropTest, LosingTheFocusDropsItOnNothing) {
  DragTo(kTarget);
  // The finger is over the target, but losing the focus counts as no drop. The same finger's later
  // move and release must not pick the item up again.
  Lifecycle::AnnounceFocus(false);
  ExpectAtRest();
  Touch(TouchPhase::Moved, kTarget + Vec2(5, 0));
  Touch(TouchPhase::Ended, kTarget);
  ExpectAtRest();
  EXPECT_THAT(mDrops, IsEmpty());
}

TEST_F(DragDropTest, DisablingItDropsItOnWhatIsUnderTheFinger) {
  DragTo(kTarget);
  // Unlike lost focus, this is treated as a release at the finger's place, so the target is
  // reported.
  mItem->SetEnabled(false);
  ExpectAtRest();
  EXPECT_THAT(mDrops, ElementsAre("Target"));
}

TEST_F(DragDropTest, ASecondFingerDoesNotMoveItAndItsLiftingSendsItHome) {
  // Finger 1 presses the item before finger 0 drags it. Its moves are ignored, yet lifting it ends
  // the drag while finger 0 is still down.
  Touch(TouchPhase::Began, kHome, 1);
  DragTo(kNowhere);
  Touch(TouchPhase::Moved, kHome + Vec2(200, 0), 1);
  Touch(TouchPhase::Moved, kNowhere + Vec2(0, 10));
  EXPECT_EQ(Place(), glm::ivec2(-20, -390));
  Touch(TouchPhase::Ended, kHome, 1);
  ExpectAtRest();
}

TEST_F(DragDropTest, AFreeDropMovesTheStationWithinAParentThatClips) {
  mItem->StayDragFree = true;
  // Without clipping there are no bounds to keep a free drop in, so the item goes home.
  mTray->GetComponent<Panel>()->SetClipping(Clipping::None);
  DragTo(kNowhere);
  Touch(TouchPhase::Ended, kNowhere);
  ExpectAtRest();

  mTray->GetComponent<Panel>()->SetClipping(Clipping::Hard);
  DragTo(kNowhere);
  Touch(TouchPhase::Ended, kNowhere);
  // The drop at (-20, -400) is pulled into the tray: half its height less half the item's, 100 -
  // 50, gives -50.
  ExpectAtRest({-20, -50});
}

TEST_F(DragDropTest, WithoutADragRootOrAStationItStaysPut) {
  mItem->RecycleStation();
  ExpectAtRest();
  mLifted->SetEnabled(false);
  DragTo(kTarget);
  ExpectAtRest();
}

TEST_F(DragDropTest, TheReleaseCallbackMayDestroyIt) {
  mItem->onDragDropRelease = {mItem, [](Ref<SceneObject> item, Ref<SceneObject>) { item->Destroy(); }};
  DragTo(kTarget);
  // The callback destroys the item in the middle of this call, which must still finish its
  // clean-up. The object itself lives on for the two checks below and is gone once the touch has
  // ended.
  mItem->StopDragging(mRoot);
  EXPECT_TRUE(mItem->Staying());
  EXPECT_THAT(DragDropItem::draggedItems, IsEmpty());
  Touch(TouchPhase::Ended, kTarget);
  EXPECT_FALSE(mItem);
}

}  // namespace
}  // namespace zambro::test
