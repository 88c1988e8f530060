// Finds the parts of an instance by their path below it, such as "Header/Score". Whatever is missing, the
// starting object included, gives null.
#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace zambro {

class Label;
class NGUILazyTexture;
class SpriteRenderer;
class SpriteWidget;

class M5UIPrefs {
 public:
  static Ref<Transform> FindCall(Ref<Transform> from, std::string_view path);
  static Ref<SceneObject> GO_FindCall(Ref<Transform> from, std::string_view path);
  static Ref<Transform> GO_FindCall(Ref<SceneObject> from, std::string_view path);
  static Ref<SceneObject> GO_FindCall_X(Ref<SceneObject> from, std::string_view path);

  static Ref<Label> FindCallText(Ref<SceneObject> from, std::string_view path);
  static Ref<SpriteWidget> FindCallSprite(Ref<SceneObject> from, std::string_view path);
  static Ref<NGUILazyTexture> FindCallLazySprite(Ref<SceneObject> from, std::string_view path);
  static Ref<SpriteRenderer> FindCallSpriteRenderer(Ref<SceneObject> from, std::string_view path);

  template <class T>
  static Ref<T> FindComponent(Ref<SceneObject> from, std::string_view path) {
    const Ref<SceneObject> child = GO_FindCall_X(from, path);
    return child ? child->GetComponent<T>() : nullptr;
  }
};

}  // namespace zambro
