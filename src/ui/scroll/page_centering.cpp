// How the pager goes to an item, and which page it settles on after a drag.
#include <algorithm>
#include <cmath>

#include "ui/scroll/scroll_endless.h"
#include "ui/scroll/scroll_surface.h"
#include "ui/scroll/scroll_view.h"

namespace zambro {

int Z3OVScrollEndless::RestrainScroll(int index, bool pageOnScroll) {
  const int count = std::clamp(PAGING_NUM, 0, SlotCount());
  const int half = count / 2;
  const int first = index < half ? 0 : std::min(index - half, PAGING_NUM - count);
  for (int i = 0; i < count; ++i) {
    ScrollSurface& slot = Slot(pagedCar + i);
    slot.SetGid(first + i);
    Present(slot, slot.gid() < mArrangeCapacity);
  }

  const int found = GetToc(index);
  const Vec3 position = Slot(found).GetTransform().LocalPosition();
  if (mScroll && pageOnScroll) {
    mScroll->MoveRelative(-position);
    mScroll->RestrictWithinBounds(true);
    mBasedOnDelta = 0.f;
  }
  return found;
}

void Z3OVScrollEndless::SetCenterOnIndex(int centerOnItem, bool instant) {
  CenterOn(Slot(RestrainScroll(centerOnItem, false)), instant);
}

void Z3OVScrollEndless::CenterOn(const ScrollSurface& slot, bool instant) {
  const int page = slot.gid();
  mCenterOnLastIndex = page;
  const Vec3 offset = -slot.GetTransform().LocalPosition() * mScroll->scale;
  mScroll->SetCurrentMomentum(Vec3(0.f));
  if (instant) {
    // A spring that is still under way would carry the page off again.
    mScroll->StopSpring();
    mScroll->MoveRelative(offset);
    // The slots lie around the page already: the next drag must not recycle them for this jump.
    mBasedOnDelta = 0.f;
  } else {
    mScroll->SpringBy(offset);
  }
  onDragingPage(page);
}

void Z3OVScrollEndless::SetCenterOnScroll(bool isOn) {
  mScroll->onDragFinished = isOn ? Callback<>(this, [this] { OnMomentumFinished(); }) : nullptr;
  mCenterOnChild = isOn;
}

void Z3OVScrollEndless::OnDragStarted() {
  if (!mCenterOnChild || mCenterOnLastIndex == kNoPage) return;
  mCenterOnLockedIndex = mCenterOnLastIndex;
  mHorizontalScrollPos = SlotOf(mCenterOnLastIndex).normalize;
}

// While it is the nearest, the first page of an upright pager does not rise above the origin.
float Z3OVScrollEndless::StopAtFirstPage(float distance) const {
  if (!mCenterOnChild || mCenterOnLockedIndex != 0 || mPagedMaxReach <= 0 || IsHorizontal()) return distance;
  return std::min(distance, -PlaceOf(SlotOf(0)));
}

void Z3OVScrollEndless::OnMomentumFinished() {
  if (SlotCount() == 0 || PagedSide == Side::VerticalBottom) return;
  if (const Ref<ScrollSurface> slot = FindPageToCenter()) CenterOn(*slot, false);
}

Ref<ScrollSurface> Z3OVScrollEndless::FindPageToCenter() const {
  const int last = mCenterOnLastIndex;
  if (last == kNoPage) return Scan(0, kForward);

  ScrollSurface& current = SlotOf(last);
  const float place = PlaceOf(current);
  if (FloorToInt(std::abs(place)) <= mSegSurf) return current;

  // Sideways, a long drag may have passed several pages.
  if (std::floor(place) > 0.f) {
    const int previous = IsHorizontal() ? std::max(std::min(mCenterOnLockedIndex, last - 1), 0) : last - 1;
    return Scan(GetToc(previous), kBackward);
  }
  const int next = IsHorizontal() ? std::max(mCenterOnLockedIndex, last + 1) : last + 1;
  if (std::min(mPagedMaxReach, next) == last) return current;
  return Scan(GetToc(next), kForward);
}

// The shown slot nearest to the origin, among those that lie on the side towards which the scan goes.
// Sideways, the first may lie on either.
Ref<ScrollSurface> Z3OVScrollEndless::Scan(int firstRingIndex, int direction) const {
  const auto away = [this](const ScrollSurface& slot) { return std::floor(std::abs(PlaceOf(slot))); };
  Ref<ScrollSurface> best;
  for (int i = 0; i + 1 < std::min(PAGING_NUM, SlotCount()); ++i) {
    ScrollSurface& slot = Slot(firstRingIndex + i * direction);
    if (!slot.Owner().IsActiveSelf()) continue;
    const bool isAhead = PlaceOf(slot) * static_cast<float>(direction) > 0.f;
    if (best ? isAhead && away(slot) < away(*best) : isAhead || IsHorizontal()) best = slot;
  }
  return best;
}

}  // namespace zambro
