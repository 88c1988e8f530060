// The ways in which a texture can be put on the screen, and the asset that names one.
#pragma once

#include <string_view>

#include "platform/assets/asset.h"
#include "platform/base/enum_names.h"

namespace zambro {

// Premultiplied expects it of both the texture and the vertex colours. TextOutline is plain but for text.
enum class Shading { Plain, Grey, Additive, Premultiplied, TextOutline };
ZAMBRO_ENUM_NAMES(Shading, Plain, Grey, Additive, Premultiplied, TextOutline)

// In data: {"type": "Shader", "name": "Unlit/GrayShader", "mShading": "Grey"}.
class Shader final : public Asset {
  ZAMBRO_TYPE(Shader, Asset)

 public:
  explicit Shader(Shading shading = Shading::Plain) : mShading(shading) {}

  // "Unlit/Transparent Colored", "Unlit/GrayShader", "Unlit/Additive", "Unlit/Premultiplied Colored",
  // "Unlit/Text Outline" or "Unlit/Text"; null for any other name.
  static AssetPtr<Shader> Find(std::string_view name);
  static AssetPtr<Shader> BuiltIn(Shading shading);

  Shading GetShading() const { return mShading; }

  void VisitFields(FieldVisitor& field) override;

 private:
  Shading mShading;
};

}  // namespace zambro
