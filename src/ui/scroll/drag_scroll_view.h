// Passes the presses, drags and wheel turns on its collider to a scroll view.
#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

class Z3OVScrollView;

class Z3OVDragScrollView final : public Component, public WidgetEventHandler {
  ZAMBRO_TYPE(Z3OVDragScrollView, Component)

 public:
  void OnPress(bool isDown) override;
  void OnDrag(Vec2 pixels) override;
  void OnScroll(float delta) override;

  void VisitFields(FieldVisitor& field) override;

  // The view scrolls up and down inside one that scrolls sideways. The first drag of a press picks one.
  bool ThisIsUpAndDown = false;
  // When unset, the nearest view above it.
  Ref<Z3OVScrollView> draggablePanel;

 private:
  enum class Choice { Undecided, ThisView, EnclosingView };

  void OnFirstFrame() override;
  bool IsListening() const { return IsRunning() && mScroll; }

  Ref<Z3OVScrollView> mScroll;
  Ref<Z3OVScrollView> mAnotherScroll;
  Choice mScrollThis = Choice::Undecided;
};

}  // namespace zambro
