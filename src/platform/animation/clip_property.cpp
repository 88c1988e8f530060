/*
 * Turns a clip's property into a pair of plain functions that read and write it on an object as a
 * Vec4. Placement and the active switch are bound here directly. Other properties come from a
 * table keyed by component class, which RegisterAccess must have filled before Find is asked for
 * them.
 */
#include "platform/animation/clip_property.h"

#include <map>
#include <utility>

#include "platform/scene/scene_object.h"

namespace zambro {
namespace {

using Access = BoundProperty::Access;

// Made on first use, so classes may register while other statics are still being set up.
std::map<std::pair<const TypeInfo*, ClipProperty>, Access>& Registered() {
  static std::map<std::pair<const TypeInfo*, ClipProperty>, Access> registered;
  return registered;
}

template <Vec3 (Transform::*kGet)() const, void (Transform::*kSet)(Vec3)>
constexpr Access kVectorAccess{
    [](Object& object) { return Vec4((static_cast<Transform&>(object).*kGet)(), 0.f); },
    [](Object& object, Vec4 value) { (static_cast<Transform&>(object).*kSet)(value); }};

constexpr Access kPositionAccess = kVectorAccess<&Transform::LocalPosition, &Transform::SetLocalPosition>;

template <int kAxis>
constexpr Access kAxisAccess{[](Object& object) { return Vec4(kPositionAccess.get(object)[kAxis]); },
                             [](Object& object, Vec4 value) {
                               // The whole position is read and written back so that the other
                               // axes keep their values: X set to 5 on (1, 2, 3) gives (5, 2, 3).
                               Vec4 position = kPositionAccess.get(object);
                               position[kAxis] = value.x;
                               kPositionAccess.set(object, position);
                             }};

// Half is the threshold: 0.5 switches the object on, 0.49 switches it off.
constexpr Access kActiveAccess{
    [](Object& object) { return Vec4(static_cast<SceneObject&>(object).IsActiveSelf() ? 1.f : 0.f); },
    [](Object& object, Vec4 value) { static_cast<SceneObject&>(object).SetActive(value.x >= 0.5f); }};

std::optional<BoundProperty> FindOnComponent(SceneObject& object, ClipProperty property) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    // Climbs from the component's own class to its bases, so an entry for a base serves its
    // subclasses, and the entry of the nearest class wins.
    for (const TypeInfo* type = &component.Type(); type != nullptr; type = type->base) {
      const auto found = Registered().find({type, property});
      if (found != Registered().end()) return BoundProperty{component, found->second};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<BoundProperty> BoundProperty::Find(SceneObject& object, ClipProperty property) {
  const auto placement = [&object](Access access) { return BoundProperty{object.GetTransform(), access}; };
  switch (property) {
    case ClipProperty::Position: return placement(kPositionAccess);
    case ClipProperty::X: return placement(kAxisAccess<0>);
    case ClipProperty::Y: return placement(kAxisAccess<1>);
    case ClipProperty::Scale:
      return placement(kVectorAccess<&Transform::LocalScale, &Transform::SetLocalScale>);
    case ClipProperty::Rotation:
      return placement(kVectorAccess<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>);
    case ClipProperty::Active: return BoundProperty{object, kActiveAccess};
    default: return FindOnComponent(object, property);
  }
}

void clips::RegisterAccess(const TypeInfo& type, ClipProperty property, Access access) {
  // A second entry for the same class and property replaces the first.
  Registered()[{&type, property}] = access;
}

}  // namespace zambro
