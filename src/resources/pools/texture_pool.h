// The texture cache, with its unloader. Once the interface has been quiet for a while, that frees the
// textures which widgets have handed back and the lazy atlases which nothing draws, one step at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "resources/pools/asset_pool.h"

namespace zambro {

class WidgetAtlas;

class AssetPool_Texture final : public AssetPoolX<Texture> {
 public:
  static constexpr int32_t kQuietFrames = 450;

  // Has lazy atlases load through the package store, and register with the texture cache when there is one.
  static void ServeLazyAtlases();

  // These queue something to unload, and start the quiet time over.
  void Add(std::string_view name);
  void Add(const AssetPtr<WidgetAtlas>& atlas);
  void Add(const AssetPtr<Texture>& texture);

  void RegisterLazyAtlas(WidgetAtlas& atlas);

  // At the end of every frame.
  void Tick();

 private:
  // True when an atlas has left the list.
  bool TickLazyAtlas();
  void UnloadAtlasesByTexture();
  void OnUnloadLazyAtlas(Ref<WidgetAtlas> atlas);

  void UnloadQueuedAtlas();
  void UnloadQueuedTexture();
  void UnloadQueuedName();

  std::vector<std::string> mAllAssets;
  std::vector<AssetPtr<WidgetAtlas>> mAllAtlas;
  std::vector<AssetPtr<Texture>> mAllTextures;
  std::vector<Ref<WidgetAtlas>> mAllWeakAtlas;
  // The store's and the panels' counters, as last seen.
  int32_t mLoadCount = 0;
  int32_t mDrawCallIndex = 0;
  // The next step comes `mDelay` frames after `mDirtyFrame`.
  int32_t mDirtyFrame = 0;
  int32_t mDelay = kQuietFrames;
};

}  // namespace zambro
