// Names the parts of a scroll view, for the ConstraintSticker beside it and for scripts.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

class BoxCollider;
class Widget;

class M3SVSettings final : public Component {
  ZAMBRO_TYPE(M3SVSettings, Component)

 public:
  void SetGridPosition(Vec3 position);

  void VisitFields(FieldVisitor& field) override;

  // Goes to the middle of the fitted area.
  Ref<Transform> TopSticker;
  // A thin widget as long as the view, which keeps short content from drifting in it.
  Ref<Widget> TabBarIn;
  // That of the list or the pager.
  Ref<Transform> TabGrid;
  // Catches the drags that miss the items.
  Ref<BoxCollider> dragInst;
  Vec3 GridPosition{0.f};
};

}  // namespace zambro
