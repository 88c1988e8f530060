/*
 * Adds, removes and redraws trees of widgets, finds the camera for a layer, and drives the input
 * of each frame. The resize listeners and the last known screen size are shared state of this
 * namespace, which RunEvents uses and Reset clears.
 */
#include "platform/widgets/tools.h"

#include <optional>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/lifecycle.h"
#include "platform/widgets/callback_list.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_geometry.h"

namespace zambro::widgets {
namespace {

CallbackList gResizeListeners;
std::optional<Vec2> gKnownScreenSize;

}  // namespace

Ref<SceneObject> AddChild(SceneObject& parent, SceneObject& original) {
  const Ref<SceneObject> child = SceneObject::Instantiate(original, parent);
  child->GetTransform().ResetLocal();
  child->SetLayerOfTree(parent.Layer());
  return child;
}

void Destroy(Ref<SceneObject> object) {
  if (!object) return;
  // Destruction is deferred, so without this step the parent would still count the object among
  // its children until then.
  object->SetParent(nullptr);
  object->Destroy();
}

void MarkParentAsChanged(SceneObject& object) {
  object.ForEachComponentInChildren<Widget>([](Widget& widget) { widget.MarkChanged(); });
}

Ref<Camera> FindCameraForLayer(int layer) {
  Ref<Camera> found = EventCamera::CurrentCamera();
  if (found && found->ShowsLayer(layer)) return found;
  found = nullptr;
  Lifecycle::World().ForEachComponentInChildren<Camera>([&](Camera& camera) {
    if (!found && camera.IsEnabled() && camera.ShowsLayer(layer)) found = camera;
  });
  return found;
}

void AddScreenResizeListener(Callback<> listener) {
  // Clearing out dead listeners at each addition keeps the list from growing with owners that are
  // gone.
  gResizeListeners.RemoveDead();
  gResizeListeners.Add(std::move(listener));
}

void RunEvents() {
  // The first call, and the first after Reset, has no earlier size to compare with: it records the
  // size and tells nobody.
  const std::optional<Vec2> known = std::exchange(gKnownScreenSize, screen::Size());
  if (known && known != gKnownScreenSize) gResizeListeners.Run();
  PointerEvents::Get().RunFrame();
}

void Reset() {
  gResizeListeners.Clear();
  gKnownScreenSize.reset();
  PointerEvents::Get() = {};
  WidgetGeometry::EmptyPool();
}

}  // namespace zambro::widgets
