/*
 * Finds shared shader assets by name or by shading through one constant table. Find makes an asset
 * on the first request for its name and returns that one afterwards. BuiltIn goes through Find, so
 * both hand out the same assets.
 */
#include "platform/render/shader.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/serial/fields.h"

namespace zambro {
namespace {

struct BuiltInShader {
  std::string_view name;
  Shading shading;
};

constexpr std::array<BuiltInShader, 6> kBuiltIn{{
    {"Unlit/Transparent Colored", Shading::Plain},
    {"Unlit/GrayShader", Shading::Grey},
    {"Unlit/Additive", Shading::Additive},
    {"Unlit/Premultiplied Colored", Shading::Premultiplied},
    {"Unlit/Text Outline", Shading::TextOutline},
    {"Unlit/Text", Shading::Plain},
}};

}  // namespace

AssetPtr<Shader> Shader::Find(std::string_view name) {
  const auto found = std::ranges::find(kBuiltIn, name, &BuiltInShader::name);
  if (found == kBuiltIn.end()) return nullptr;

  // Never destroyed: an asset's destructor uses other statics.
  static auto* made = new std::array<AssetPtr<Shader>, kBuiltIn.size()>;
  // Slots match the table's rows, so two names with the same shading still get separate assets.
  AssetPtr<Shader>& shader = (*made)[found - kBuiltIn.begin()];
  if (!shader) {
    shader = MakeAsset<Shader>(found->shading);
    shader->SetName(std::string(name));
  }
  return shader;
}

AssetPtr<Shader> Shader::BuiltIn(Shading shading) {
  // The first row with the shading wins, so the table's order matters: Plain gives
  // "Unlit/Transparent Colored", not "Unlit/Text".
  const auto found = std::ranges::find(kBuiltIn, shading, &BuiltInShader::shading);
  return found != kBuiltIn.end() ? Find(found->name) : nullptr;
}

void Shader::VisitFields(FieldVisitor& field) { field("mShading", mShading); }

}  // namespace zambro
