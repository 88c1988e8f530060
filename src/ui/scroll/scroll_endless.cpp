// The pager's slots: making them, moving them and recycling them. page_centering.cpp has the rest.
#include "ui/scroll/scroll_endless.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/object_template.h"
#include "platform/serial/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/tools.h"
#include "ui/scroll/curve_sizer.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/scroll_surface.h"
#include "ui/scroll/scroll_view.h"

namespace zambro {
namespace {

constexpr float kSnapShareOfCell = 0.1f;
// How far outside the clip region a slot must be before it is recycled.
constexpr float kSpareCells = 2.f;
// Slots are recycled, so a pager needs few; a script's count beyond this would never finish making them.
constexpr int kMostSlots = 256;

}  // namespace

void Z3OVScrollEndless::ForceAwake() {
  mReferCurveSizer = GetComponent<IScrollCurveSizer>();
  mBasedOnPos = GetTransform().LocalPosition();
  mScroll = Z3OVScrollView::At(Owner());
  if (!mScroll) return;

  // The view is woken first, because its panel is read next.
  mScroll->ForcePreAwake();
  if (const Ref<Panel> panel = mScroll->GetPanel())
    mBaseSoftness = panel->ClipSoftness()[Axis()] * LaterSign();
  mScroll->onDragScroll = {this, [this](Vec3 delta) { OnDragScroll(delta); }};
  mScroll->onDragStarted = {this, [this] { OnDragStarted(); }};
}

void Z3OVScrollEndless::Init() {
  // Both checks come before RemoveSlots, so a refused Init leaves the present slots alone.
  if (SURFACE_NUM < 0 || SURFACE_NUM > kMostSlots) {
    throw std::invalid_argument(fmt::format("the pager '{}' cannot have {} slots", Name(), SURFACE_NUM));
  }
  if (!PrefabSurf || !PrefabSurf->Root().GetComponent<ScrollSurface>()) {
    throw std::invalid_argument(fmt::format("the pager '{}' has no template with a ScrollSurface", Name()));
  }

  if (mReferCurveSizer) {
    // A curve sizer on the same object overrides the serialized spacing.
    mCellSpacing = mReferCurveSizer->Calculate(PagedSide);
    mHorizontalScrollPos = mLastScrollPos = 0.f;
  }
  mPagedMaxReach = SURFACE_NUM - 1;
  // A page this close to the origin counts as centred already: a cell of 725 gives 72.5, rounded
  // up to 73.
  mSegSurf = CeilToInt(Cell() * kSnapShareOfCell);
  mBasedOnPos = GetTransform().LocalPosition();

  RemoveSlots();
  while (SlotCount() < SURFACE_NUM) AddSlot();
}

void Z3OVScrollEndless::OnDestroy() {
  onDragingPage = nullptr;
  ClearScriptFunc();
}

void Z3OVScrollEndless::RemoveSlots() {
  for (const Ref<ScrollSurface>& slot : mPagedSlotsArray) {
    if (slot) widgets::Destroy(slot->Owner());
  }
  mPagedSlotsArray.clear();
  // The ring's start, the unspent travel and the remembered pages all refer to the slots just
  // removed, so they are reset along with them.
  pagedCar = 0;
  mBasedOnDelta = 0.f;
  mCenterOnLastIndex = mCenterOnLockedIndex = kNoPage;
}

void Z3OVScrollEndless::AddSlot() {
  const int id = SlotCount();
  const Ref<SceneObject> object = widgets::AddChild(Owner(), PrefabSurf->Root());
  object->SetName(fmt::format("Scroll-{}", id));
  ScrollSurface& slot = *mPagedSlotsArray.emplace_back(object->GetComponent<ScrollSurface>());
  // With softness 10, cells of 720 and a LaterSign of 1, slot 2 lies at 10 + 2 * 720 = 1450.
  Place(slot, mBaseSoftness + static_cast<float>(id) * Cell() * LaterSign());
  slot.SetGid(id);
  // New slots start hidden; SetCapacity shows those that have an item.
  Present(slot, false);
}

// Callers set the slot's gid and place beforehand, as the normalizing and the view's bounds come
// after them.
void Z3OVScrollEndless::Present(ScrollSurface& slot, bool isShown) const {
  slot.Owner().SetActive(isShown);
  if (!isShown) slot.WaitForCompletion();
  slot.Normalize(mArrangeCapacity);
  if (mScroll) mScroll->InvalidateBounds();
}

void Z3OVScrollEndless::SetCapacity(int maxCount) {
  mArrangeCapacity = maxCount;
  // Before the slots exist only mArrangeCapacity is kept, and PAGING_NUM stays as it was.
  if (SlotCount() == 0) return;
  PAGING_NUM = maxCount;
  for (int i = 0; i < SlotCount(); ++i) Present(Slot(i), i < PAGING_NUM && Slot(i).gid() < PAGING_NUM);
  for (const Ref<SceneObject>& child : Owner().Children()) {
    // Tagged children show only while there are fewer items than slots, as with 3 items in 5
    // slots.
    if (child->Tag() == kHideWithInTag) child->SetActive(PAGING_NUM < SlotCount());
  }
}

// Indices may run past either end of the ring, such as pagedCar - 1 for the tail; Wrap folds them
// back. An empty ring has nothing to fold onto, so it throws.
ScrollSurface& Z3OVScrollEndless::Slot(int ringIndex) const {
  if (SlotCount() == 0) throw std::logic_error(fmt::format("the pager '{}' has no slots", Name()));
  return *mPagedSlotsArray[Wrap(ringIndex)];
}

// Gives an index into the slot array. 0 also stands for a page that no slot holds, so callers
// cannot tell that from a match at 0.
int Z3OVScrollEndless::GetToc(int pagedId) const {
  for (int i = pagedCar; i < pagedCar + SlotCount(); ++i) {
    if (Slot(i).gid() == pagedId) return Wrap(i);
  }
  return 0;
}

float Z3OVScrollEndless::PlaceOf(const ScrollSurface& slot) const {
  return slot.GetTransform().LocalPosition()[Axis()];
}

void Z3OVScrollEndless::Place(ScrollSurface& slot, float place) const {
  Vec3 position = slot.GetTransform().LocalPosition();
  position[Axis()] = place;
  slot.GetTransform().SetLocalPosition(position);
}

void Z3OVScrollEndless::SetDragScroll(float delta) { mScroll->Scroll(delta); }

void Z3OVScrollEndless::SetDragMomentum(float amount) { mScroll->momentumAmount = amount; }

void Z3OVScrollEndless::OnDragScroll(Vec3 delta) {
  if (SlotCount() == 0) return;
  // The limit relies on the nearest page of the previous step, so it is applied before the loop
  // below updates mCenterOnLockedIndex.
  const float distance = StopAtFirstPage(delta[Axis()]);
  // The travel is gathered here until MoveDrag spends it in whole cells.
  mBasedOnDelta += distance;

  const Ref<SceneObject> nearest = MoveChildren(distance);
  for (const Ref<ScrollSurface>& slot : mPagedSlotsArray) {
    slot->SetIsNearest(&slot->Owner() == nearest.Get());
    if (slot->GetIsNearest() && mCenterOnChild) mCenterOnLockedIndex = slot->gid();
  }
  if (mReferCurveSizer) {
    UpdateScrollEndPos(distance);
    UpdateSlotScales();
  }
}

// Returns the one that ends up nearest to the view's centre line.
Ref<SceneObject> Z3OVScrollEndless::MoveChildren(float distance) {
  Ref<SceneObject> nearest;
  float least = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < Owner().ChildCount(); ++i) {
    SceneObject& child = Owner().Child(i);
    // Hidden tagged children stay where they are and cannot be the nearest. Shown ones move along
    // and can be, in which case no slot is marked.
    if (child.Tag() == kHideWithInTag && !child.IsActiveSelf()) continue;
    Vec3 position = child.GetTransform().LocalPosition();
    position[Axis()] += distance;
    child.GetTransform().SetLocalPosition(position);

    // Distances are compared in whole units, and on a tie the earlier child wins.
    if (const float away = std::abs(std::ceil((mBasedOnPos + position)[Axis()])); away < least) {
      least = away;
      nearest = child;
    }
  }
  return nearest;
}

void Z3OVScrollEndless::UpdateScrollEndPos(float offset) {
  // A single item would make the divisor below zero.
  if (mCellSpacing <= 0 || mArrangeCapacity == 1) return;
  // The position runs from 0 at the first item to 1 at the last: with 5 items and cells of 200, a
  // move of -200 adds 0.25.
  mHorizontalScrollPos += -1.f / (static_cast<float>(mArrangeCapacity) - 1.f) * (offset / Cell());
}

void Z3OVScrollEndless::UpdateSlotScales() {
  if (mHorizontalScrollPos == mLastScrollPos) return;
  // The clamped value is stored, so beyond an end, say 1.1 against 1, the two differ and the
  // scales are set again at the next step.
  mLastScrollPos = Clamp01(mHorizontalScrollPos);
  const IScrollCurveSizer& sizer = *mReferCurveSizer;
  if (sizer.MaxScale == sizer.MinScale) return;
  for (int i = 0; i < SlotCount(); ++i) Slot(i).UpdateScale(mLastScrollPos, sizer.MaxScale, sizer.MinScale);
}

void Z3OVScrollEndless::MoveDrag(Vec4 clipRegion) {
  // When every item has a slot of its own, nothing needs recycling.
  if (SlotCount() == 0 || SlotCount() >= PAGING_NUM) return;
  if (mCellSpacing <= 0 || std::abs(mBasedOnDelta) <= Cell()) return;
  // Only whole cells are spent: -450 with cells of 200 gives -2 and leaves -50 for later.
  const float cells = std::trunc(mBasedOnDelta / Cell());
  mBasedOnDelta -= cells * Cell();

  // Slots that move towards the earlier items make room for later ones, and the other way round.
  const bool isForward = cells * LaterSign() < 0.f;
  const ScrollSurface& head = Slot(pagedCar);
  const ScrollSurface& tail = Slot(pagedCar - 1);
  // This is how far the slot at the trailing end has gone from the centre in the direction of
  // travel. With cells of 200 and a view 400 wide, it must exceed 200 + 2 * 200 = 600.
  const float outward = (mBasedOnPos[Axis()] + PlaceOf(isForward ? head : tail)) * glm::sign(cells);
  const float halfView = (IsHorizontal() ? clipRegion.z : clipRegion.w) * 0.5f;
  // Going forward, up to two slots pass the last item, and are hidden.
  const double itemsLeft = isForward ? PAGING_NUM + 1.0 - tail.gid() : head.gid();

  if (outward - halfView > kSpareCells * Cell() && itemsLeft > 0) {
    Recycle(isForward ? kForward : kBackward, ToInt(std::min<double>(itemsLeft, std::abs(cells))));
  } else {
    // Travel that recycles nothing is dropped, so it cannot build up into a later jump.
    mBasedOnDelta = 0.f;
  }
}

void Z3OVScrollEndless::Recycle(int direction, int count) {
  for (; count > 0; --count) {
    const int taken = direction == kForward ? pagedCar : pagedCar - 1;
    ScrollSurface& slot = Slot(taken);
    // Going forward the head is taken and the tail is its neighbour in the ring; going backward it
    // is the other way round. Place and gid both follow from that neighbour, which keeps the row
    // even wherever the drag has left it.
    const ScrollSurface& previous = Slot(taken - direction);
    Place(slot, PlaceOf(previous) + static_cast<float>(direction) * Cell() * LaterSign());
    slot.SetGid(previous.gid() + direction);
    Present(slot, slot.gid() < PAGING_NUM);
    // The start moves last, because the indices above count from the old one. Going forward, the
    // next slot becomes the head; going backward, the slot just placed does.
    pagedCar = Wrap(pagedCar + direction);
  }
}

void Z3OVScrollEndless::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("PagedSide", PagedSide);
  field("PrefabSurf", PrefabSurf);
  field("SURFACE_NUM", SURFACE_NUM);
  field("PAGING_NUM", PAGING_NUM);
  field("mCellSpacing", mCellSpacing);
}

}  // namespace zambro
