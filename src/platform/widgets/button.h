// Tints a widget while its object is hovered, pressed or disabled, and reports clicks.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/widgets/callback_list.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

class Widget;

// It is disabled while the collider on its object is.
class Button : public Component, public WidgetEventHandler {
  ZAMBRO_TYPE(Button, Component)

 public:
  CallbackList mOnClick;

  void OnHover(bool isOver) override { mIsHovered = isOver; }
  void OnPress(bool isDown) override { mIsPressed = mIsHeldDown = isDown; }
  void OnDragOver(Ref<SceneObject> /*dragged*/) override { mIsHeldDown = mIsPressed; }
  void OnDragOut(Ref<SceneObject> /*dragged*/) override { mIsHeldDown = false; }
  void OnClick() override;

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Color WantedTint() const;
  void ApplyTint(Color tint);

  Ref<Widget> mTarget;
  Color mHoverTint{0.94f, 0.94f, 0.94f};
  Color mPressedTint{0.78f, 0.78f, 0.78f};
  Color mDisabledTint{0.55f, 0.55f, 0.55f};

  Color mPlainColor;
  Color mTint;
  bool mIsHovered = false;
  bool mIsPressed = false;
  bool mIsHeldDown = false;
};

}  // namespace zambro
