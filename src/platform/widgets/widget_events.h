// What a component implements to get the event camera's events for the collider on its object:
//
//   class Handle : public Component, public WidgetEventHandler { void OnPress(bool isDown) override; };
//
// Events reach every such component of an active object, disabled ones too. During an event the event camera
// tells the current touch.
#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/base/object.h"

namespace zambro {

class SceneObject;
enum class Key;

class WidgetEventHandler {
 public:
  // The mouse, with no button held, came or went.
  virtual void OnHover(bool /*isOver*/) {}
  // The release goes to the object that was pressed, wherever it happens.
  virtual void OnPress(bool /*isDown*/) {}
  // After the release.
  virtual void OnClick() {}
  // After the second click.
  virtual void OnDoubleClick() {}
  virtual void OnSelect(bool /*isSelected*/) {}
  virtual void OnScroll(float /*delta*/) {}

  // To the pressed object. The end comes before the release.
  virtual void OnDragStart() {}
  virtual void OnDrag(Vec2 /*pixels*/) {}
  virtual void OnDragEnd() {}
  // To the objects that a drag passes, the pressed one included.
  virtual void OnDragOver(Ref<SceneObject> /*dragged*/) {}
  virtual void OnDragOut(Ref<SceneObject> /*dragged*/) {}
  virtual void OnDrop(Ref<SceneObject> /*dragged*/) {}

  // To the selected object.
  virtual void OnKey(Key /*key*/) {}
  // With '\b' for each backspace and '\n' for each return.
  virtual void OnText(std::string_view /*typed*/) {}

  // The pointer has rested on the object for a while, or has stopped doing so.
  virtual void OnTooltip(bool /*isShown*/) {}

 protected:
  ~WidgetEventHandler() = default;
};

}  // namespace zambro
