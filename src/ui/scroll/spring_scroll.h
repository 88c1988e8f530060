// Feeds the scroll view on its object a spring-back or a centring move, frame by frame.
#pragma once

#include "ui/scroll/scroll_view.h"

namespace zambro {

class SpringScroll final : public Component {
  ZAMBRO_TYPE(SpringScroll, Component)

 public:
  // Starts the object's spring afresh, adding one if need be. It moves only lists and pagers.
  static Ref<SpringScroll> Begin(SceneObject& object, Vec3 target, float strength,
                                 Z3OVScrollView::SideEffect side);

  void VisitFields(FieldVisitor& field) override;

  // The whole offset to travel.
  Vec3 target{0.f};
  float strength = 10.f;

 private:
  void OnFirstFrame() override;
  void OnFrame() override { onSpringDrag(); }
  void Step();

  Vec3 mLastPos{0.f};  // Travelled so far.
  Ref<Z3OVScrollView> mScroll;
  Callback<> onSpringDrag;
};

}  // namespace zambro
