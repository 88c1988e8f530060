// The top of a user interface. It scales its object so that the screen is a fixed number of units high.
#pragma once

#include "platform/scene/component.h"

namespace zambro {

// It adds a panel to its object when there is none.
class WidgetRoot : public Component {
  ZAMBRO_TYPE(WidgetRoot, Component)

 public:
  // The screen's height in units: the design height, or more where the screen is too narrow for the least
  // width.
  int ActiveHeight() const;
  // Units per screen pixel.
  float PixelSizeAdjustment() const;

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void OnFrame() override { FitToScreen(); }

 private:
  void FitToScreen();

  int mHeight = 1280;
  int mMinWidth = 0;
};

}  // namespace zambro
