// The objects that dragged items pass through and are dropped on.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

// Holds items while they are dragged. Give it a panel above all that they should cover.
class DragDropRoot final : public Component {
  ZAMBRO_TYPE(DragDropRoot, Component)

 public:
  // That of the one enabled last, while it stays enabled.
  static inline Ref<Transform> root;

 private:
  void OnEnable() override { root = GetTransform(); }
  void OnDisable() override;
};

// Marks a container for dropped items.
class DragDropContainer final : public Component {
  ZAMBRO_TYPE(DragDropContainer, Component)

 public:
  void VisitFields(FieldVisitor& field) override;

  // Its own transform, unless the template names another.
  Ref<Transform> reparentTarget;

 private:
  void OnFirstFrame() override;
};

// Marks an object that accepts drops. What a drop does is up to the item's release callback.
class DragDropSurface final : public Component, public WidgetEventHandler {
  ZAMBRO_TYPE(DragDropSurface, Component)
};

}  // namespace zambro
