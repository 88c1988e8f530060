// A check box: a click flips it, and a mark shows while it is on.
#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/callback_list.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

class Widget;

// It ignores clicks while the component is disabled.
class Toggle : public Component, public WidgetEventHandler {
  ZAMBRO_TYPE(Toggle, Component)

 public:
  bool Value() const { return mValue; }
  void SetValue(bool isOn);
  Ref<Widget> CheckMark() const { return mCheckMark; }

  CallbackList mOnChange;

  void OnClick() override;

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnCreate() override { ShowValue(); }

 private:
  void ShowValue();

  Ref<Widget> mCheckMark;
  bool mValue = false;
};

}  // namespace zambro
