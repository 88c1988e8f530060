// Scales its object from one size to another while it is enabled, starting anew each time.
#pragma once

#include "platform/base/enum_names.h"
#include "platform/scene/transform.h"

namespace zambro {

class ScaleTween : public Component {
  ZAMBRO_TYPE(ScaleTween, Component)

 public:
  // One that plays once disables itself at the end.
  enum class Style { Once, Loop, PingPong };

  Vec3 Value() const { return GetTransform().LocalScale(); }
  void SetValue(Vec3 scale) { GetTransform().SetLocalScale(scale); }

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnEnable() override { mElapsed = 0.f; }
  void OnFrame() override;

 private:
  Vec3 mFrom{1.f};
  Vec3 mTo{1.f};
  float mDuration = 1.f;
  Style mStyle = Style::Once;

  float mElapsed = 0.f;
};
ZAMBRO_ENUM_NAMES(ScaleTween::Style, Once, Loop, PingPong)

}  // namespace zambro
