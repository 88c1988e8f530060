// Passes the event camera's events for its object on to callbacks, one slot for each event.
#pragma once

#include "platform/base/callback.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

// Every callback gets the listener's object first.
class EventListener : public Component, public WidgetEventHandler {
  ZAMBRO_TYPE(EventListener, Component)

 public:
  template <class... Args>
  using Slot = Callback<Ref<SceneObject>, Args...>;

  // The object's listener, added when it has none.
  static EventListener& Of(SceneObject& object) { return *object.GetOrAddComponent<EventListener>(); }

  // Empties every slot but that of submission.
  void ClearEvents();

  void OnHover(bool isOver) override { mOnHover(Owner(), isOver); }
  void OnPress(bool isDown) override { mOnPress(Owner(), isDown); }
  void OnClick() override { mOnClick(Owner()); }
  void OnDoubleClick() override { mOnDoubleClick(Owner()); }
  void OnSelect(bool isSelected) override { mOnSelect(Owner(), isSelected); }
  void OnScroll(float delta) override { mOnScroll(Owner(), delta); }
  void OnDragStart() override { mOnDragStart(Owner()); }
  void OnDrag(Vec2 pixels) override { mOnDrag(Owner(), pixels); }
  void OnDragEnd() override { mOnDragEnd(Owner()); }
  void OnDragOver(Ref<SceneObject> /*dragged*/) override { mOnDragOver(Owner()); }
  void OnDragOut(Ref<SceneObject> /*dragged*/) override { mOnDragOut(Owner()); }
  void OnDrop(Ref<SceneObject> dragged) override { mOnDrop(Owner(), dragged); }
  void OnKey(Key key) override { mOnKey(Owner(), key); }
  void OnTooltip(bool isShown) override { mOnTooltip(Owner(), isShown); }

  Slot<bool> mOnHover;
  Slot<bool> mOnPress;
  Slot<> mOnClick;
  Slot<> mOnDoubleClick;
  Slot<bool> mOnSelect;
  Slot<float> mOnScroll;
  Slot<> mOnDragStart;
  Slot<Vec2> mOnDrag;
  Slot<> mOnDragEnd;
  Slot<> mOnDragOver;
  Slot<> mOnDragOut;
  Slot<Ref<SceneObject>> mOnDrop;
  Slot<Key> mOnKey;
  Slot<bool> mOnTooltip;
  // A text input on the same object was submitted.
  Slot<> mOnSubmit;
};

}  // namespace zambro
