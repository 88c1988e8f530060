// A pager that shows any number of items with a ring of a few slots. A slot that has scrolled far out of
// sight goes round to the other end and takes the next item.
//
// Set it up with ForceAwake, Init and SetCapacity, in that order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/callback.h"
#include "platform/base/enum_names.h"
#include "platform/scene/scene_object.h"
#include "ui/frames/script_functions.h"

namespace zambro {

class IScrollCurveSizer;
class ObjectTemplate;
class ScrollSurface;
class Z3OVScrollView;

class Z3OVScrollEndless final : public Component, public ScriptFunctions {
  ZAMBRO_TYPE(Z3OVScrollEndless, Component)

 public:
  // Later items lie to the right, below, or for the "Bottom" kinds above. "Fit" cells grow with the screen.
  enum class Side : uint8_t { Horizontal, Vertical, VerticalBottom, HorizontalFit, VerticalBottomFit };

  static constexpr int kNoPage = -1;

  // Connects to the scroll view at or above it.
  void ForceAwake();
  // Makes the slots, all hidden. Throws for a negative count, and without a template that has a
  // ScrollSurface.
  void Init();
  // Sets the number of items, and shows the slots that have one.
  void SetCapacity(int maxCount);

  // Null before ForceAwake.
  Ref<Z3OVScrollView> GetScrollView() const { return mScroll; }
  // In the order of their creation.
  const std::vector<Ref<ScrollSurface>>& GetTab() const { return mPagedSlotsArray; }
  // The place in that array of the slot that holds an item; 0 when none does.
  int GetToc(int pagedId) const;
  int Capa() const { return mArrangeCapacity; }
  bool disableDragIfNoPaged() const { return PAGING_NUM <= 0; }

  // Both give the slots the items around one, and throw when there are no slots.
  // This one returns the place of the item's slot, and with `pageOnScroll` jumps there, within bounds.
  int RestrainScroll(int index, bool pageOnScroll);
  // This one centres the item, and reports it before it returns.
  void SetCenterOnIndex(int centerOnItem, bool instant);

  // Whether the release of a drag centres a page.
  bool CenterOnScroll() const { return mCenterOnChild; }
  void SetCenterOnScroll(bool isOn);
  // A turn of the wheel.
  void SetDragScroll(float delta);
  void SetDragMomentum(float amount);

  // The scroll view's calls.
  void OnDragStarted();
  void OnDragScroll(Vec3 delta);
  void OnMomentumFinished();
  // Recycles the slots that are far outside the clip region.
  void MoveDrag(Vec4 clipRegion);

  // Accounts for a movement of the slots in the scroll position, by which they are scaled.
  void UpdateScrollEndPos(float offset);

  void VisitFields(FieldVisitor& field) override;

  Side PagedSide = Side::Horizontal;
  AssetPtr<ObjectTemplate> PrefabSurf;
  // How many slots Init makes.
  int SURFACE_NUM = 0;
  // A release within this many pixels of the current page goes back to it. Init makes it a tenth of a cell.
  int mSegSurf = 70;
  // A release goes no further forward from this page. Init makes it that of the last slot.
  int mPagedMaxReach = 0;
  Vec3 mBasedOnPos{0.f};
  std::vector<Ref<ScrollSurface>> mPagedSlotsArray;

  // With the page that is being centred.
  Callback<int> onDragingPage;

 private:
  // Directions in the ring, and among the items.
  static constexpr int kForward = 1;
  static constexpr int kBackward = -1;

  void OnDestroy() override;

  bool IsHorizontal() const { return PagedSide == Side::Horizontal || PagedSide == Side::HorizontalFit; }
  int Axis() const { return IsHorizontal() ? 0 : 1; }
  // The sign, along the axis, of the way to later items.
  float LaterSign() const { return PagedSide == Side::Vertical ? -1.f : 1.f; }
  float Cell() const { return static_cast<float>(mCellSpacing); }
  int SlotCount() const { return static_cast<int>(mPagedSlotsArray.size()); }
  int Wrap(int ringIndex) const { return (ringIndex % SlotCount() + SlotCount()) % SlotCount(); }
  // The index wraps around. Throws when there are no slots.
  ScrollSurface& Slot(int ringIndex) const;
  ScrollSurface& SlotOf(int pagedId) const { return Slot(GetToc(pagedId)); }
  // Along the axis, in the pager's own space.
  float PlaceOf(const ScrollSurface& slot) const;
  void Place(ScrollSurface& slot, float place) const;

  void RemoveSlots();
  void AddSlot();
  void Present(ScrollSurface& slot, bool isShown) const;
  Ref<SceneObject> MoveChildren(float distance);
  void UpdateSlotScales();
  void Recycle(int direction, int count);

  float StopAtFirstPage(float distance) const;
  Ref<ScrollSurface> FindPageToCenter() const;
  Ref<ScrollSurface> Scan(int firstRingIndex, int direction) const;
  void CenterOn(const ScrollSurface& slot, bool instant);

  Ref<Z3OVScrollView> mScroll;
  Ref<IScrollCurveSizer> mReferCurveSizer;
  int PAGING_NUM = 5;        // The number of items,
  int mArrangeCapacity = 0;  // and what SetCapacity was last given, be it before Init.
  int pagedCar = 0;          // The ring's head: the slot with the lowest item.
  int mCellSpacing = 0;
  float mBaseSoftness = 2.f;  // Where the first slot starts.
  float mBasedOnDelta = 0.f;  // Movement along the axis that recycling has not used yet.

  bool mCenterOnChild = false;
  int mCenterOnLastIndex = kNoPage;
  int mCenterOnLockedIndex = kNoPage;  // The page nearest to the centre during a drag.

  float mHorizontalScrollPos = 0.f;  // 0 at the first item and 1 at the last.
  float mLastScrollPos = 0.f;
};
ZAMBRO_ENUM_NAMES(Z3OVScrollEndless::Side, Horizontal, Vertical, VerticalBottom, HorizontalFit,
                  VerticalBottomFit)

}  // namespace zambro
