/*
 * Looks up an object below a starting point by path, and hands back the object itself or one of
 * its components. The typed finders go through the FindComponent template, which relies on
 * GO_FindCall_X for the null check and the search.
 */
#include "ui/frames/finders.h"

#include "platform/render/sprite_renderer.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {

Ref<Transform> M5UIPrefs::FindCall(Ref<Transform> from, std::string_view path) {
  // The check is needed here because Owner() is reached through `from` before the template can
  // test anything.
  return from ? FindComponent<Transform>(from->Owner(), path) : nullptr;
}

Ref<SceneObject> M5UIPrefs::GO_FindCall(Ref<Transform> from, std::string_view path) {
  return from ? from->Owner().Find(path) : nullptr;
}

Ref<Transform> M5UIPrefs::GO_FindCall(Ref<SceneObject> from, std::string_view path) {
  return FindComponent<Transform>(from, path);
}

Ref<SceneObject> M5UIPrefs::GO_FindCall_X(Ref<SceneObject> from, std::string_view path) {
  return from ? from->Find(path) : nullptr;
}

Ref<Label> M5UIPrefs::FindCallText(Ref<SceneObject> from, std::string_view path) {
  // Null can also mean that the object exists but has no Label, and the other typed finders behave
  // alike.
  return FindComponent<Label>(from, path);
}

Ref<SpriteWidget> M5UIPrefs::FindCallSprite(Ref<SceneObject> from, std::string_view path) {
  return FindComponent<SpriteWidget>(from, path);
}

Ref<NGUILazyTexture> M5UIPrefs::FindCallLazySprite(Ref<SceneObject> from, std::string_view path) {
  return FindComponent<NGUILazyTexture>(from, path);
}

Ref<SpriteRenderer> M5UIPrefs::FindCallSpriteRenderer(Ref<SceneObject> from, std::string_view path) {
  return FindComponent<SpriteRenderer>(from, path);
}

}  // namespace zambro
