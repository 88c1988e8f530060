// Components that scale a bar or a background from the design size, once, when they are created.
#pragma once

#include "platform/scene/component.h"

namespace zambro {

// Without a CameraSizer the scale stays 1.
class ScaleController : public Component {
  ZAMBRO_TYPE(ScaleController, Component)

 public:
  float CurrentScale() const { return mCurrentScale; }

 protected:
  ScaleController() = default;

  virtual void Prepare(int designWidth, int designHeight) = 0;
  void ScaleObject(float scale);

  float mCurrentScale = 1.f;

 private:
  void OnCreate() final;
};

// Shrinks a little on a screen that is wider than 640 units.
class Wide640Controller final : public ScaleController {
  ZAMBRO_TYPE(Wide640Controller, ScaleController)

  void Prepare(int designWidth, int designHeight) override;
};

// Makes a bar of 640 units as wide as the screen.
class TopBarController final : public ScaleController {
  ZAMBRO_TYPE(TopBarController, ScaleController)

  void Prepare(int designWidth, int designHeight) override;
};

// The same for a bar of 720 units, less a small margin.
class ButtonDownCtrl final : public ScaleController {
  ZAMBRO_TYPE(ButtonDownCtrl, ScaleController)

  void Prepare(int designWidth, int designHeight) override;
};

// Widens its object's widget, drawn for a screen of 640 units, and leaves its height alone.
class WideSpriteCtrl final : public ScaleController {
  ZAMBRO_TYPE(WideSpriteCtrl, ScaleController)

  void Prepare(int designWidth, int designHeight) override;
};

// Makes the widget of its child "BG" cover the screen, standing on the screen's lower edge.
class WideTribeController final : public ScaleController {
  ZAMBRO_TYPE(WideTribeController, ScaleController)

  void Prepare(int designWidth, int designHeight) override;
};

}  // namespace zambro
