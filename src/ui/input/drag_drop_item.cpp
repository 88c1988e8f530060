/*
 * Carries an item through press, drag and release. OnPress() lays the plane, StartDragging()
 * claims the touch, Lift() moves the item under the drag root and OnDrag() follows that touch.
 * Whatever ends the drag goes through StopDragging() into Release(). The station is recorded on
 * the way up and used on the way back.
 */
#include "ui/input/drag_drop_item.h"

#include <optional>
#include <utility>

#include "platform/serial/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/tools.h"
#include "ui/input/drag_drop_places.h"
#include "ui/widgets/interactable.h"

namespace zambro {
namespace {

bool IsOtherMouseButton() {
  const int id = EventCamera::CurrentTouchId();
  return id == WidgetTouch::kRightButtonId || id == WidgetTouch::kMiddleButtonId;
}

}  // namespace

void DragDropItem::OnCreate() {
  StayWhenRelease = false;
  StayDragFree = false;
  mCollider = FindTouchBox(Owner());
}

void DragDropItem::OnDisable() { StopDragging(EventCamera::HoveredObject()); }

void DragDropItem::OnDestroy() {
  onDragDropStart = nullptr;
  onDragDropRelease = nullptr;
  ClearScriptFunc();
}

void DragDropItem::OnFocus(bool hasFocus) {
  if (!hasFocus) StopDragging(nullptr);
}

bool DragDropItem::interactable() const { return mCollider && mCollider->IsEnabled(); }

void DragDropItem::SetInteractable(bool isInteractable) {
  if (mCollider) mCollider->SetEnabled(isInteractable);
}

bool DragDropItem::Staying() const {
  return DragDropRoot::root && Owner().Parent().Get() == &DragDropRoot::root->Owner();
}

void DragDropItem::OnPress(bool isDown) {
  if (IsOtherMouseButton()) return;
  // A finger's own drag has ended by now. This is for the one that another finger leaves behind.
  StopDragging(nullptr);
  if (isDown && !mPressed) mPlane.Press(GetTransform());
  if (!isDown) mDragID = WidgetTouch::kNoId;
  mPressed = isDown;
}

void DragDropItem::OnDragStart() {
  if (!IsOtherMouseButton() && IsEnabled() && mPressed) StartDragging();
}

void DragDropItem::StartDragging() {
  if (mIsDragging || !DragDropRoot::root) return;
  if (smoothDragStart) mPlane.SkipMovementSoFar();
  // Kept until the release, so that OnDrag() and OnDragEnd() ignore other fingers.
  if (mDragID == WidgetTouch::kNoId) mDragID = EventCamera::CurrentTouchId();
  mIsDragging = true;
  Lift();
}

void DragDropItem::Lift() {
  draggedItems.emplace_back(this);
  // Or else it would hide every target from the event camera.
  SetInteractable(false);

  Transform& transform = GetTransform();
  // An item that stayed under the root after an earlier release keeps its old station; recording
  // one now would make the drag root its home.
  if (!Staying()) {
    mParent = Owner().Parent();
    mBasedStation = transform.LocalPosition();
    Owner().SetParent(DragDropRoot::root->Owner());
  }
  transform.SetLocalPosition({Vec2(transform.LocalPosition()), 0.f});
  onDragDropStart(Owner());
  widgets::MarkParentAsChanged(Owner());
}

void DragDropItem::OnDrag(Vec2 /*pixels*/) {
  WidgetTouch* touch = EventCamera::CurrentTouch();
  if (!IsEnabled() || touch == nullptr || touch->id != mDragID) return;
  // Comes before the drag check, so this touch yields no click even when the drag was ended early,
  // as by a loss of focus.
  touch->clickRule = ClickRule::Never;
  if (!mIsDragging || !DragDropRoot::root) return;

  if (const std::optional<Vec3> offset = mPlane.Follow()) {
    const Vec3 step = Vec2(*offset) == Vec2(0.f) ? *offset : ToLocalOffset(*DragDropRoot::root, *offset);
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + step);
  }
}

void DragDropItem::OnDragEnd() {
  if (IsEnabled() && EventCamera::CurrentTouchId() == mDragID) StopDragging(EventCamera::HoveredObject());
}

void DragDropItem::StopDragging(Ref<SceneObject> target) {
  // The flag falls before Release() runs, so a StopDragging() called again from a callback there
  // finds no drag and does nothing.
  if (std::exchange(mIsDragging, false)) Release(target);
}

void DragDropItem::Release(Ref<SceneObject> target) {
  SetInteractable(true);
  if (target) {
    onDragDropRelease(Owner(), target);
  } else if (StayDragFree) {
    // Must precede the return below, which then takes the item to the moved station.
    SnapToStation(GetTransform().Position(), true);
  }
  std::erase(draggedItems, Ref(this));
  // The release callback may have destroyed the item, which then needs no way back. It is off the
  // list by now.
  if (Owner().IsPendingDestroy()) return;

  // Read after the callback, which can set it to keep the item where it was dropped.
  if (!StayWhenRelease) ReturnToStation();
  widgets::MarkParentAsChanged(Owner());
}

void DragDropItem::ReturnToStation() {
  // Empty until a first drag has recorded a station.
  if (!mParent) return;
  Owner().SetParent(mParent);
  GetTransform().SetLocalPosition({Vec2(mBasedStation), 0.f});
  GetTransform().SetLocalRotation(kNoRotation);
}

void DragDropItem::RecycleStation() {
  StayWhenRelease = false;
  ReturnToStation();
  widgets::MarkParentAsChanged(Owner());
}

void DragDropItem::SnapToStation(Vec3 worldPos, bool constraint) {
  if (!mParent) return;
  const Vec3 place = mParent->GetTransform().InverseTransformPoint(worldPos);
  if (!constraint) {
    mBasedStation = place;
  } else if (const Ref<Panel> panel = mParent->GetComponent<Panel>(); panel && panel->Clips()) {
    const Vec3 size = widgets::RelativeBounds(GetTransform()).Size();
    // The offset is what brings the item's box into the clip region: a place at x = 450 with an
    // offset of -50 puts the station at x = 400.
    mBasedStation = place + panel->ConstrainOffset(Bounds::Around(place, size));
  }
}

void DragDropItem::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("smoothDragStart", smoothDragStart);
}

}  // namespace zambro
