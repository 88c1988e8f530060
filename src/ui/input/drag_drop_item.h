// Makes a widget with a collider draggable. While it is dragged it lives under the drag root, and it
// remembers its station: the parent and the place that it came from.
#pragma once

#include <vector>

#include "platform/base/callback.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/widget_events.h"
#include "ui/frames/script_functions.h"
#include "ui/input/drag_plane.h"

namespace zambro {

class Collider;

class DragDropItem : public Component, public WidgetEventHandler, public ScriptFunctions {
  ZAMBRO_TYPE(DragDropItem, Component)

 public:
  // Those whose drag has started and not yet ended.
  static inline std::vector<Ref<DragDropItem>> draggedItems;

  // Adds one when the object has none.
  static DragDropItem& GetScript(SceneObject& object) { return *object.GetOrAddComponent<DragDropItem>(); }

  // Goes by the collider, which is off during a drag. False without one.
  bool interactable() const;
  void SetInteractable(bool isInteractable);
  // Whether it is under the drag root.
  bool Staying() const;

  // Ends a drag by releasing the item over `target`, which may be null.
  void StopDragging(Ref<SceneObject> target);
  // Sends it back to its station, if it has one yet, and clears `StayWhenRelease`.
  void RecycleStation();
  // Moves the station, not the item. With `constraint` the station is kept inside its parent's clip region,
  // and stays where it is when that parent does not clip.
  void SnapToStation(Vec3 worldPos, bool constraint);

  void OnPress(bool isDown) override;
  void OnDragStart() override;
  void OnDrag(Vec2 pixels) override;
  void OnDragEnd() override;

  void VisitFields(FieldVisitor& field) override;

  // It stays where it is released instead of going back.
  bool StayWhenRelease = false;
  // A release over nothing moves the station there.
  bool StayDragFree = false;

  Callback<Ref<SceneObject>> onDragDropStart;
  // The item and its target, which is whatever widget lay under the finger. Not called without one.
  Callback<Ref<SceneObject>, Ref<SceneObject>> onDragDropRelease;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocus(bool hasFocus) override;

  // Does nothing without a drag root.
  virtual void StartDragging();

 private:
  void Lift();
  void Release(Ref<SceneObject> target);
  void ReturnToStation();

  bool smoothDragStart = true;
  bool mIsDragging = false;
  bool mPressed = false;
  int mDragID = WidgetTouch::kNoId;
  DragPlane mPlane;
  Ref<Collider> mCollider;
  Ref<SceneObject> mParent;
  Vec3 mBasedStation{0.f};
};

}  // namespace zambro
