// The pictures of sprite widgets: a material, and where each picture lies in its texture. A lazy atlas knows
// only its material's name, loads it on first use, and can let it go again.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace zambro {

class WidgetAtlas final : public Asset {
  ZAMBRO_TYPE(WidgetAtlas, Asset)

 public:
  // The game's part in lazy atlases. Any of them may be empty.
  struct Hooks {
    std::function<AssetPtr<Material>(const std::string& name)> loadMaterial;
    std::function<void(WidgetAtlas&)> onLoaded;
    std::function<void(WidgetAtlas&)> onUnloading;
  };
  static void SetHooks(Hooks hooks);

  // Null when there is none of that name.
  const SpriteShape* FindSprite(std::string_view name) const;

  bool IsLazy() const { return !mMaterialName.empty(); }
  // A lazy atlas loads it when it has to, and holds it weakly. A load that failed is not tried again.
  AssetPtr<Material> GetMaterial();
  // That of a lazy atlas's material while it is loaded; otherwise null.
  AssetPtr<Texture> GetTexture() const;

  // As UnloadData, unless a draw call has the texture.
  bool Unload();
  // Destroys the loaded material and its texture. False when none is loaded.
  bool UnloadData();
  // In frames.
  int UnloadDelay() const { return mUnloadDelay; }

  void VisitFields(FieldVisitor& field) override;
  void OnFieldsRead() override;

 private:
  void OnDestroy() override { mMaterial = nullptr; }

  std::vector<SpriteShape> mSprites;  // Ordered by name.
  AssetPtr<Material> mMaterial;
  std::string mMaterialName;
  int mUnloadDelay = 450;

  Ref<Material> mLoadedMaterial;
  bool mHasFailed = false;
};

}  // namespace zambro
