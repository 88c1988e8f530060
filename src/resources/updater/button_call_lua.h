// Tells the update script that a button of the update screen was clicked, by the name set in the template.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

class ButtonCallLua final : public Component, public WidgetEventHandler {
  ZAMBRO_TYPE(ButtonCallLua, Component)

 public:
  void onClick();
  void OnClick() override { onClick(); }

  void VisitFields(FieldVisitor& field) override;

  std::string luaFunction;
};

}  // namespace zambro
