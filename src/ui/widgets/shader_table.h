// Finds shaders by name, in the packages before the engine's own, and turns pictures grey.
#pragma once

#include <array>
#include <string_view>

#include "platform/render/shader.h"

namespace zambro {

class SceneObject;
class TextureWidget;

class NGUIShaderMgr {
 public:
  // Grey, and normal.
  static constexpr std::array<std::string_view, 2> STATUS_shader{"Unlit/GrayShader",
                                                                 "Unlit/Transparent Colored"};

  // With `fullPath`, `name` is a path in the package store. Null when there is no such shader.
  static AssetPtr<Shader> Load(std::string_view name, bool fullPath);
  static AssetPtr<Shader> LoadStatus(bool isGrey) { return Load(STATUS_shader[isGrey ? 0 : 1], false); }

  static void SetGrayscale(TextureWidget& picture, bool grayEnable);
  // Of every lazily loaded texture on the object and its active descendants.
  static void SetNGUIGrayscale(Ref<SceneObject> button, bool grayEnable);
};

}  // namespace zambro
