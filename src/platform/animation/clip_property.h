// What a clip can animate, and how each such value is read and written.
#pragma once

#include <optional>

#include "platform/animation/tint.h"
#include "platform/base/enum_names.h"
#include "platform/base/object.h"

namespace zambro {

class SceneObject;

// Placements are local. X and Y are those of the position.
enum class ClipProperty { Position, X, Y, Scale, Rotation, Color, Alpha, Active };
ZAMBRO_ENUM_NAMES(ClipProperty, Position, X, Y, Scale, Rotation, Color, Alpha, Active)

// One property of one object, as up to four numbers.
struct BoundProperty {
  struct Access {
    Vec4 (*get)(Object&);
    void (*set)(Object&, Vec4);
  };

  // Colour and alpha are those of the object's first component that has them; nothing when none does.
  static std::optional<BoundProperty> Find(SceneObject& object, ClipProperty property);

  Vec4 Get() const { return access.get(*target); }
  void Set(Vec4 value) const { access.set(*target, value); }

  Ref<Object> target;
  Access access;
};

namespace clips {

void RegisterAccess(const TypeInfo& type, ClipProperty property, BoundProperty::Access access);

template <class T>
void RegisterTint() {
  RegisterAccess(T::StaticType(), ClipProperty::Alpha,
                 {[](Object& object) { return Vec4(AlphaOf(static_cast<T&>(object))); },
                  [](Object& object, Vec4 value) { SetAlphaOf(static_cast<T&>(object), value.x); }});
  if constexpr (HasColor<T>) {
    RegisterAccess(T::StaticType(), ClipProperty::Color,
                   {[](Object& object) { return ToVec4(static_cast<T&>(object).GetColor()); },
                    [](Object& object, Vec4 value) { static_cast<T&>(object).SetColor(ToColor(value)); }});
  }
}

// Lets clips animate these component classes and their subclasses: the alpha, and the colour if they have
// one.
template <class... Classes>
void RegisterTinted() {
  (RegisterTint<Classes>(), ...);
}

}  // namespace clips
}  // namespace zambro
