/*
 * Resolves shader names, trying the packaged copy from a fixed table first and the engine's own
 * lookup second. Greying a picture means giving it another shader: SetGrayscale does so for one
 * picture, and SetNGUIGrayscale applies it to the lazily loaded ones under an object. No result is
 * stored here, so each call searches again.
 */
#include "ui/widgets/shader_table.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/widgets/tools.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

// Both views point into string literals, which live as long as the program, so the table owns
// nothing.
struct ShaderPath {
  std::string_view name;
  std::string_view path;
};

// The paths follow no single rule: "Unlit/Text" becomes "Unlit - Text", while "Unlit/GrayShader"
// loses its prefix. Each packaged shader therefore needs a row of its own, and one without a row
// is looked for in the engine only. The search runs from the top, so of two rows with the same
// name the first would win. The array takes its size from the rows.
constexpr auto mShader2Path = std::to_array<ShaderPath>({
    {"Hidden/Unlit/BrightShader 1", "gl-shader/NGUI/BrightShader 1"},
    {"Hidden/Unlit/BrightShader 2", "gl-shader/NGUI/BrightShader 2"},
    {"Hidden/Unlit/BrightShader 3", "gl-shader/NGUI/BrightShader 3"},
    {"Unlit/BrightShader", "gl-shader/NGUI/BrightShader"},
    {"Hidden/Unlit/GrayShader 1", "gl-shader/NGUI/GrayShader 1"},
    {"Hidden/Unlit/GrayShader 2", "gl-shader/NGUI/GrayShader 2"},
    {"Hidden/Unlit/GrayShader 3", "gl-shader/NGUI/GrayShader 3"},
    {"Unlit/GrayShader", "gl-shader/NGUI/GrayShader"},
    {"Hidden/Unlit/Premultiplied Colored (TextureClip)",
     "gl-shader/NGUI/Unlit - Premultiplied Colored (TextureClip)"},
    {"Hidden/Unlit/Premultiplied Colored 1", "gl-shader/NGUI/Unlit - Premultiplied Colored 1"},
    {"Hidden/Unlit/Premultiplied Colored 2", "gl-shader/NGUI/Unlit - Premultiplied Colored 2"},
    {"Hidden/Unlit/Premultiplied Colored 3", "gl-shader/NGUI/Unlit - Premultiplied Colored 3"},
    {"Unlit/Premultiplied Colored", "gl-shader/NGUI/Unlit - Premultiplied Colored"},
    {"Hidden/Unlit/Text (TextureClip)", "gl-shader/NGUI/Unlit - Text (TextureClip)"},
    {"Hidden/Unlit/Text 1", "gl-shader/NGUI/Unlit - Text 1"},
    {"Hidden/Unlit/Text 2", "gl-shader/NGUI/Unlit - Text 2"},
    {"Hidden/Unlit/Text 3", "gl-shader/NGUI/Unlit - Text 3"},
    {"Unlit/Text", "gl-shader/NGUI/Unlit - Text"},
    {"Unlit/Transparent Colored (Packed) (TextureClip)",
     "gl-shader/NGUI/Unlit - Transparent Colored (Packed) (TextureClip)"},
    {"Hidden/Unlit/Transparent Colored (TextureClip)",
     "gl-shader/NGUI/Unlit - Transparent Colored (TextureClip)"},
    {"Hidden/Unlit/Transparent Colored 1", "gl-shader/NGUI/Unlit - Transparent Colored 1"},
    {"Hidden/Unlit/Transparent Colored 2", "gl-shader/NGUI/Unlit - Transparent Colored 2"},
    {"Hidden/Unlit/Transparent Colored 3", "gl-shader/NGUI/Unlit - Transparent Colored 3"},
    {"Unlit/Transparent Colored", "gl-shader/NGUI/Unlit - Transparent Colored"},
    {"Hidden/Unlit/Transparent Masked 1", "gl-shader/NGUI/Unlit - Transparent Masked 1"},
    {"Hidden/Unlit/Transparent Masked 2", "gl-shader/NGUI/Unlit - Transparent Masked 2"},
    {"Hidden/Unlit/Transparent Masked 3", "gl-shader/NGUI/Unlit - Transparent Masked 3"},
    {"Unlit/Transparent Masked", "gl-shader/NGUI/Unlit - Transparent Masked"},
    {"Hidden/Unlit/Transparent Packed 1", "gl-shader/NGUI/Unlit - Transparent Packed 1"},
    {"Hidden/Unlit/Transparent Packed 2", "gl-shader/NGUI/Unlit - Transparent Packed 2"},
    {"Hidden/Unlit/Transparent Packed 3", "gl-shader/NGUI/Unlit - Transparent Packed 3"},
    {"Unlit/Transparent Packed", "gl-shader/NGUI/Unlit - Transparent Packed"},
    {"Hidden/VENRIK/TextOutline 1", "gl-shader/NGUI/VENRIK - TextOutline 1"},
    {"GameArt/Sprites/SpriteGray", "gl-shader/Sprites/SpriteGray"},
});

}  // namespace

// "Unlit/GrayShader" is first sought in the packages as "gl-shader/NGUI/GrayShader", and if that
// gives nothing, in the engine under its own name. A full path skips both the table and the
// engine, so it has no fallback.
AssetPtr<Shader> NGUIShaderMgr::Load(std::string_view name, bool fullPath) {
  if (fullPath) return PkgBundleMgr::Load<Shader>(name);
  // Content need not bring any shader, so asking for one that it lacks is no error.
  const auto known = std::ranges::find(mShader2Path, name, &ShaderPath::name);
  // The test against end() has to come first, because a name outside the table has no path to
  // read.
  if (known != mShader2Path.end() && PkgBundleMgr::Exists(known->path)) {
    // A path that exists may still load as null, and the search then goes on to the engine.
    if (AssetPtr<Shader> packaged = PkgBundleMgr::Load<Shader>(known->path)) return packaged;
  }
  return Shader::Find(name);
}

// Turning grey off sets the normal shader from STATUS_shader, not the one the picture had before,
// so a picture with a special shader does not get it back.
void NGUIShaderMgr::SetGrayscale(TextureWidget& picture, bool grayEnable) {
  picture.SetShader(LoadStatus(grayEnable));
  // Announced after the shader is in place, so that whatever reacts finds the new one.
  widgets::MarkParentAsChanged(picture.Owner());
}

// Pictures of other widget types keep their look. The object is used without a null test, so the
// caller must pass one that exists.
void NGUIShaderMgr::SetNGUIGrayscale(Ref<SceneObject> button, bool grayEnable) {
  button->ForEachComponentInChildren<NGUILazyTexture>(
      [grayEnable](NGUILazyTexture& picture) { SetGrayscale(picture, grayEnable); });
}

}  // namespace zambro
