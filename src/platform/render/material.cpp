/*
 * Keeps a material's fixed fields beside lists of named floats, colours and textures. The getters
 * and setters send the names kColor and kMainTexture to mColor and mTexture, and look up others in
 * the lists, where setting an absent name adds it. UvWindow works out which part of the texture to
 * show from the sheet properties, the offset and the scale.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/serial/fields.h"

namespace zambro {
namespace {

template <class Property>
const Property* Find(const std::vector<Property>& properties, std::string_view name) {
  const auto found = std::ranges::find(properties, name, &Property::name);
  return found != properties.end() ? &*found : nullptr;
}

// The reference holds only until the list next grows, so callers assign through it at once.
template <class Property>
auto& ValueOf(std::vector<Property>& properties, std::string_view name) {
  const auto found = std::ranges::find(properties, name, &Property::name);
  return found != properties.end() ? found->value
                                   : properties.emplace_back(Property{std::string(name)}).value;
}

}  // namespace

// A field that is not copied here would have its default in the clone. The lists are copied too,
// so setting a property on the clone leaves this material's own unchanged.
AssetPtr<Material> Material::Clone() const {
  AssetPtr<Material> copy = MakeAsset<Material>(mShading, mTexture);
  copy->SetName(Name());
  copy->mShader = mShader;
  copy->mColor = mColor;
  copy->mTextureOffset = mTextureOffset;
  copy->mTextureScale = mTextureScale;
  copy->mRenderQueue = mRenderQueue;
  copy->mFloats = mFloats;
  copy->mColors = mColors;
  copy->mTextures = mTextures;
  return copy;
}

// Frames count along the rows, starting from the row with the highest v. With 4 columns, 2 rows
// and index 5, the cell is (1, 0), so the origin is (0.25, 0) plus the offset, and the size is the
// scale times (0.25, 0.5). Index 8 wraps round to frame 0. The offset is not divided by the grid:
// it counts in whole textures.
Rect Material::UvWindow() const {
  const Vec2 grid(std::max(GetInt(kSheetColumns), 1), std::max(GetInt(kSheetRows), 1));
  const auto frame = static_cast<float>(std::max(GetInt(kSheetIndex), 0));
  const Vec2 cell(std::fmod(frame, grid.x), grid.y - 1.f - std::fmod(std::floor(frame / grid.x), grid.y));
  const Vec2 origin = cell / grid + mTextureOffset;
  return Rect::Between(origin, origin + mTextureScale / grid);
}

// The two fixed names are present even when the main texture is null.
bool Material::HasProperty(std::string_view name) const {
  return name == kMainTexture || name == kColor || Find(mFloats, name) != nullptr ||
         Find(mColors, name) != nullptr || Find(mTextures, name) != nullptr;
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const auto* property = Find(mFloats, name);
  return property != nullptr ? property->value : fallback;
}

void Material::SetFloat(std::string_view name, float value) { ValueOf(mFloats, name) = value; }

Color Material::GetColor(std::string_view name, Color fallback) const {
  // The fallback plays no part for this name, since mColor always has a value.
  if (name == kColor) return mColor;
  const auto* property = Find(mColors, name);
  return property != nullptr ? property->value : fallback;
}

void Material::SetColor(std::string_view name, Color value) {
  (name == kColor ? mColor : ValueOf(mColors, name)) = value;
}

// Null means either an absent property or one set to null; HasProperty tells them apart.
AssetPtr<Texture> Material::GetTexture(std::string_view name) const {
  if (name == kMainTexture) return mTexture;
  const auto* property = Find(mTextures, name);
  return property != nullptr ? property->value : nullptr;
}

// Only the chosen side of the condition runs, so kMainTexture never gains an entry in mTextures
// that GetTexture would not see.
void Material::SetTexture(std::string_view name, AssetPtr<Texture> value) {
  (name == kMainTexture ? mTexture : ValueOf(mTextures, name)) = std::move(value);
}

template <class T>
void Material::Property<T>::VisitFields(FieldVisitor& field) {
  field("name", name);
  field("value", value);
}

void Material::VisitFields(FieldVisitor& field) {
  field("mShading", mShading);
  field("mShader", mShader);
  field("mTexture", mTexture);
  field("mColor", mColor);
  field("mTextureOffset", mTextureOffset);
  field("mTextureScale", mTextureScale);
  field("mRenderQueue", mRenderQueue);
  field("mFloats", mFloats);
  field("mColors", mColors);
  field("mTextures", mTextures);
}

// Lets go of the shader and textures only; floats and colours can still be read afterwards, while
// GetTexture returns null.
void Material::OnDestroy() {
  mShader = nullptr;
  mTexture = nullptr;
  mTextures.clear();
}

}  // namespace zambro
