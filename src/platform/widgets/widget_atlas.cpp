/*
 * Finds sprites by name and hands out the atlas's material, which is either referenced directly or
 * loaded through a hook on demand. A loaded material is held weakly, so it lives as long as others
 * hold it or until UnloadData destroys it. OnFieldsRead checks the data and sorts the sprites, and
 * FindSprite's binary search relies on that order.
 */
#include "platform/widgets/widget_atlas.h"

#include <algorithm>
#include <utility>

#include "platform/serial/fields.h"
#include "platform/widgets/panel.h"

namespace zambro {
namespace {

WidgetAtlas::Hooks gHooks;

}  // namespace

void WidgetAtlas::SetHooks(Hooks hooks) { gHooks = std::move(hooks); }

const SpriteShape* WidgetAtlas::FindSprite(std::string_view name) const {
  const auto found = std::ranges::lower_bound(mSprites, name, std::less<>(), &SpriteShape::name);
  return found != mSprites.end() && found->name == name ? &*found : nullptr;
}

AssetPtr<Material> WidgetAtlas::GetMaterial() {
  if (!IsLazy()) return mMaterial;
  // Without a loading hook no failure is recorded, so a hook set later can still load the
  // material.
  if (mLoadedMaterial || mHasFailed || !gHooks.loadMaterial) return AssetPtr<Material>(mLoadedMaterial);

  // This strong reference keeps the material alive while onLoaded runs, as the atlas itself holds
  // it weakly.
  AssetPtr<Material> material = gHooks.loadMaterial(mMaterialName);
  mLoadedMaterial = material.Weak();
  mHasFailed = !material;
  if (material && gHooks.onLoaded) gHooks.onLoaded(*this);
  return material;
}

AssetPtr<Texture> WidgetAtlas::GetTexture() const {
  return mLoadedMaterial ? mLoadedMaterial->MainTexture() : nullptr;
}

bool WidgetAtlas::Unload() {
  const AssetPtr<Texture> texture = GetTexture();
  return !(texture && Panel::IsTextureDrawn(*texture)) && UnloadData();
}

bool WidgetAtlas::UnloadData() {
  const AssetPtr<Material> material(mLoadedMaterial);
  if (!material) return false;
  if (gHooks.onUnloading) gHooks.onUnloading(*this);

  // The texture is taken before the material lets go of it, or there would be nothing left to
  // destroy below.
  const AssetPtr<Texture> texture = material->MainTexture();
  mLoadedMaterial = nullptr;
  material->SetMainTexture(nullptr);
  material->Destroy();
  if (texture) texture->Destroy();
  return true;
}

void WidgetAtlas::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mSprites", mSprites);
  field("mMaterial", mMaterial);
  field("mMaterialName", mMaterialName);
  field("mUnloadDelay", mUnloadDelay);
}

void WidgetAtlas::OnFieldsRead() {
  // Equal when both are given or neither is; exactly one must be.
  if (IsLazy() == static_cast<bool>(mMaterial)) throw DataError("expected either mMaterial or mMaterialName");
  for (const SpriteShape& shape : mSprites) {
    if (shape.pixelsPerUnit <= 0.f)
      throw DataError("the sprite '" + shape.name + "' needs a pixelsPerUnit above 0");
  }
  std::ranges::sort(mSprites, {}, &SpriteShape::name);
}

}  // namespace zambro
