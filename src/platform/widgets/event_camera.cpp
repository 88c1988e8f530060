/*
 * Picks the frontmost collider under a screen position, and gives static access to the pointer
 * state that PointerEvents holds. A hit test casts a ray, gives each hit that counts a sorting
 * key, and keeps the greatest. Enabled cameras form a stack in that shared state, and the last of
 * them is the current one.
 */
#include "platform/widgets/event_camera.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/input/collider.h"
#include "platform/render/camera.h"
#include "platform/serial/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_events.h"

namespace zambro {
namespace {

// Sorting layer, sorting order, panel depth, widget depth. The greatest is in front.
using HitOrder = std::tuple<int, int, int, int>;

// Colliders other than 2D boxes pass unchecked. A 2D box needs a widget or a handler beside it.
bool BelongsToWidgets(const Collider& collider) {
  if (!collider.Type().IsA(BoxCollider2D::StaticType())) return true;
  bool belongs = static_cast<bool>(collider.GetComponent<Widget>());
  collider.Owner().ForEachComponent<Component>([&belongs](Component& component) {
    // Handlers are a separate base class beside Component, so a dynamic cast has to look for them
    // on each component.
    belongs |= dynamic_cast<WidgetEventHandler*>(&component) != nullptr;
  });
  return belongs;
}

// A collider without a widget of its own lies at the depth of the hindmost widget below it.
int WidgetDepthOf(const SceneObject& object) {
  // An object's own widget decides even if widgets below it lie further back. Without one,
  // children at depths 7, 3 and 5 give 3, and no widget at all gives 0.
  if (const Ref<Widget> widget = object.GetComponent<Widget>()) return widget->Depth();
  std::optional<int> depth;
  object.ForEachComponentInChildren<Widget>(
      [&depth](Widget& widget) { depth = std::min(depth.value_or(widget.Depth()), widget.Depth()); });
  return depth.value_or(0);
}

// None for a hit that does not count.
std::optional<HitOrder> OrderOf(const RayHit& hit) {
  SceneObject& object = hit.collider->Owner();
  if (!BelongsToWidgets(*hit.collider) || Panel::AlphaAt(object) < Panel::kLeastVisibleAlpha)
    return std::nullopt;
  const Ref<Panel> panel = Panel::At(object);
  // The least possible layer puts a hit outside any panel behind those on panels.
  if (!panel) return HitOrder(std::numeric_limits<int>::min(), 0, 0, 0);
  // The panel is asked about the very point that was hit, so a collider that is partly clipped can
  // be hit only where it shows.
  if (!panel->Shows(hit.point)) return std::nullopt;
  return HitOrder(panel->SortingLayer(), panel->SortingOrder(), panel->Depth(), WidgetDepthOf(object));
}

}  // namespace

Ref<Camera> EventCamera::GetCamera() const { return GetComponent<Camera>(); }

EventCamera::Hit EventCamera::HitTest(Vec2 screenPosition) const {
  const Ref<Camera> camera = GetCamera();
  if (!camera) return {};
  // The buffer is shared between calls to save allocations. The best hit points into it, so the
  // result is copied out before returning.
  static std::vector<RayHit> hits;
  colliders::Raycast(camera->ScreenPointToRay(screenPosition), camera->FarClip() - camera->NearClip(),
                     camera->CullingMask(), hits);

  // Of equals the nearest wins, and then the last in the tree, which is drawn over the others.
  const RayHit* best = nullptr;
  std::optional<HitOrder> bestOrder;
  for (const RayHit& hit : hits) {
    const std::optional<HitOrder> order = OrderOf(hit);
    // An empty order is less than any other, so a hit that does not count never wins, and the
    // first that counts beats the empty start. With equal orders a later hit replaces the best
    // only at the very same distance, so "nearest" rests on the hits coming nearest first.
    if (order > bestOrder || (order && order == bestOrder && hit.distance == best->distance)) {
      best = &hit;
      bestOrder = order;
    }
  }
  return best != nullptr ? Hit{best->collider->Owner(), best->point} : Hit{};
}

Ref<EventCamera> EventCamera::Current() {
  const auto& cameras = PointerEvents::Get().mCameras;
  return cameras.empty() ? nullptr : cameras.back();
}

Ref<Camera> EventCamera::CurrentCamera() { return Current() ? Current()->GetCamera() : nullptr; }

WidgetTouch* EventCamera::CurrentTouch() { return PointerEvents::Get().mCurrent; }
int EventCamera::CurrentTouchId() {
  // With no event being delivered the id is -100, which matches no finger or mouse button.
  return CurrentTouch() != nullptr ? CurrentTouch()->id : WidgetTouch::kNoId;
}
ControlScheme EventCamera::CurrentScheme() { return PointerEvents::Get().mScheme; }
Vec3 EventCamera::LastHitPoint() { return PointerEvents::Get().mLastHitPoint; }
Ref<SceneObject> EventCamera::HoveredObject() { return PointerEvents::Get().mHovered; }

bool EventCamera::IsHighlighted(const SceneObject& object) {
  return PointerEvents::Get().mHighlighted.Get() == &object;
}

Ref<SceneObject> EventCamera::SelectedObject() {
  const Ref<SceneObject> selected = PointerEvents::Get().mSelected;
  // An inactive selection is hidden, not cleared: it shows again once its object is active, unless
  // another has been selected.
  return selected && selected->IsActiveInHierarchy() ? selected : nullptr;
}

void EventCamera::Select(Ref<SceneObject> object) { PointerEvents::Get().Select(object); }

// Enabling puts the camera at the back, where Current looks. Disabling erases it wherever it
// stands, so the one enabled before it takes over.
void EventCamera::OnEnable() { PointerEvents::Get().mCameras.emplace_back(this); }
void EventCamera::OnDisable() { std::erase(PointerEvents::Get().mCameras, Ref(this)); }

void EventCamera::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mDragDistance", mDragDistance);
  field("mClickDistance", mClickDistance);
  field("mTooltipSeconds", mTooltipSeconds);
}

}  // namespace zambro
