// Gives the pager on its object the size of a cell, and the range within which its slots are scaled.
#pragma once

#include "ui/scroll/scroll_endless.h"

namespace zambro {

class IScrollCurveSizer final : public Component {
  ZAMBRO_TYPE(IScrollCurveSizer, Component)

 public:
  // The distance between two slots. For the "Fit" kinds the reference size is scaled to the design size.
  int Calculate(Z3OVScrollEndless::Side pagedSide) const;

  void VisitFields(FieldVisitor& field) override;

  int ReferenceWidth = 2;
  int ReferenceHeight = 1280;
  float MaxScale = 1.72f;
  float MinScale = 1.f;
};

}  // namespace zambro
