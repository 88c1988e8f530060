/*
 * Frees textures and atlases in small steps, each after a stretch of frames without new work. The
 * Add methods fill three queues and RegisterLazyAtlas a separate list, and Tick serves them in a
 * fixed order: lazy atlases, queued atlases, textures, then names. A queue gets its turn only when
 * no lazy atlas has left the list in that step and the queues before it are empty. All of them
 * share mDirtyFrame and mDelay, which decide when the next step is due.
 */
#include "resources/pools/texture_pool.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "core/app/game_global.h"
#include "core/app/scene_load.h"
#include "core/logging/log.h"
#include "platform/device/clock.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_atlas.h"
#include "resources/pools/asset_pool_manager.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

// A step that found work brings the next one this many frames nearer.
constexpr int32_t kFramesSaved = 40;
// From this many lazy atlases on, those that share a texture are unloaded together.
constexpr size_t kManyAtlases = 6;

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

template <class T>
T TakeFirst(std::vector<T>& list) {
  // The list must not be empty. The item is moved out, so a pointer taken this way still holds its
  // object until the caller is done with it.
  T first = std::move(list.front());
  list.erase(list.begin());
  return first;
}

void NoteUnload(const WidgetAtlas& atlas) {
  FWDebugUtil::LogNote("AssetPool_Texture UIAtlas Unload: {0}", atlas.Name());
}

}  // namespace

void AssetPool_Texture::ServeLazyAtlases() {
  const auto onLoaded = [](WidgetAtlas& atlas) {
    // The pool is looked up at each call, so the hooks can be set before it exists.
    if (AssetPoolManager::mTexturesPool != nullptr) AssetPoolManager::mTexturesPool->RegisterLazyAtlas(atlas);
  };
  WidgetAtlas::SetHooks(
      {[](const std::string& name) { return PkgBundleMgr::Load<Material>(name); }, onLoaded, NoteUnload});
}

void AssetPool_Texture::Add(std::string_view name) {
  if (name.empty()) return;
  mDirtyFrame = clocks::FrameCount();
  AddOnce(mAllAssets, std::string(name));
}

void AssetPool_Texture::Add(const AssetPtr<WidgetAtlas>& atlas) {
  // With automatic unloading on, atlases go through RegisterLazyAtlas instead, and this queue
  // takes nothing new.
  if (!atlas || GameGlobal::IsEnableAtlasAutoUnload) return;
  mDirtyFrame = clocks::FrameCount();
  mDelay = atlas->UnloadDelay();
  AddOnce(mAllAtlas, atlas);
}

void AssetPool_Texture::Add(const AssetPtr<Texture>& texture) {
  if (!texture) return;
  mDirtyFrame = clocks::FrameCount();
  AddOnce(mAllTextures, texture);
}

void AssetPool_Texture::RegisterLazyAtlas(WidgetAtlas& atlas) {
  if (!GameGlobal::IsEnableAtlasAutoUnload || !atlas.IsLazy()) return;
  if (std::ranges::count(mAllWeakAtlas, Ref(&atlas)) > 0) return;
  mAllWeakAtlas.emplace_back(atlas);
  FWDebugUtil::LogNote("AssetPool_Texture UIAtlas Register: {0}", atlas.Name());
}

void AssetPool_Texture::Tick() {
  if (WrappingSub(clocks::FrameCount(), mDirtyFrame) < mDelay) return;
  // The wait starts over before the checks below, so a step called off by a scene load, or by
  // loads since the last step, is tried again only after another full mDelay.
  mDirtyFrame = clocks::FrameCount();
  if (SceneLoad::GetIsAssetUnsafe()) return;
  if (std::exchange(mLoadCount, PkgBundleMgr::mLoadCount) != PkgBundleMgr::mLoadCount) return;
  if (TickLazyAtlas()) return;

  if (!mAllAtlas.empty()) {
    UnloadQueuedAtlas();
  } else if (!mAllTextures.empty()) {
    UnloadQueuedTexture();
  } else if (!mAllAssets.empty()) {
    UnloadQueuedName();
  }
}

void AssetPool_Texture::UnloadQueuedAtlas() {
  // Tick has just set mDirtyFrame to the current frame. At frame 1000 it becomes 960 here, so with
  // a delay of 450 the next step is due at frame 1410 instead of 1450.
  mDirtyFrame -= kFramesSaved;
  if (const AssetPtr<WidgetAtlas> atlas = TakeFirst(mAllAtlas); atlas && atlas->Unload()) NoteUnload(*atlas);
  mDelay = !mAllAtlas.empty() && mAllAtlas.front() ? mAllAtlas.front()->UnloadDelay() : kQuietFrames;
}

void AssetPool_Texture::UnloadQueuedTexture() {
  mDirtyFrame -= kFramesSaved;
  const AssetPtr<Texture> texture = TakeFirst(mAllTextures);
  // A texture that is still drawn is spared but has left the queue, so it must be added again to
  // get another chance.
  if (texture && !Panel::IsTextureDrawn(*texture)) texture->Destroy();
}

void AssetPool_Texture::UnloadQueuedName() {
  // A copy, since pop_back destroys the string while the name is still needed. Names are taken
  // from the back, the newest first, unlike the other two queues.
  const std::string name = mAllAssets.back();
  const AssetPtr<Texture> texture = PkgBundleMgr::GetAsset<Texture>(name);
  // While a request for it is running, the name keeps its place and no frames are saved.
  if (!texture && PkgBundleMgr::CheckAsyncRequest(name)) return;

  mDirtyFrame -= kFramesSaved;
  mAllAssets.pop_back();
  if (!texture || Panel::IsTextureDrawn(*texture)) return;
  if (const auto entry = mCacheDic.find(name); entry != mCacheDic.end()) entry->second->Clear();
  if (PkgBundleMgr::IsPackageTexture(name)) texture->Destroy();
}

bool AssetPool_Texture::TickLazyAtlas() {
  if (!GameGlobal::IsEnableAtlasAutoUnload) mAllWeakAtlas.clear();
  if (mAllWeakAtlas.empty()) return false;
  // Without a panel rebuild since the last look the atlases are not examined again, and the step
  // passes to the queues.
  if (std::exchange(mDrawCallIndex, Panel::RebuildCount()) == Panel::RebuildCount()) return false;

  const size_t count = mAllWeakAtlas.size();
  if (count < kManyAtlases) {
    std::erase_if(mAllWeakAtlas, [](Ref<WidgetAtlas> atlas) { return !atlas || atlas->Unload(); });
  } else {
    try {
      UnloadAtlasesByTexture();
    } catch (const std::exception& error) {
      FWDebugUtil::LogError("Tick, LazyAtlas exception {0}", error);
    }
  }
  return mAllWeakAtlas.size() != count;
}

// The atlases are all grouped first, since unloading one of them takes the texture from the others.
void AssetPool_Texture::UnloadAtlasesByTexture() {
  std::erase_if(mAllWeakAtlas, [](Ref<WidgetAtlas> atlas) { return !atlas || !atlas->GetTexture(); });
  std::map<int32_t, std::vector<Ref<WidgetAtlas>>> unusedByTexture;
  // The groups hold their own references because OnUnloadLazyAtlas erases from mAllWeakAtlas,
  // which would break a loop over that list. Of seven atlases, three on a drawn texture stay and
  // four on an undrawn one go; TickLazyAtlas then compares 3 with 7 and reports work done.
  for (const Ref<WidgetAtlas>& atlas : mAllWeakAtlas) {
    const AssetPtr<Texture> texture = atlas->GetTexture();
    if (!Panel::IsTextureDrawn(*texture)) unusedByTexture[texture->Id()].push_back(atlas);
  }
  for (const auto& [textureId, atlases] : unusedByTexture) {
    for (const Ref<WidgetAtlas>& atlas : atlases) OnUnloadLazyAtlas(atlas);
  }
}

void AssetPool_Texture::OnUnloadLazyAtlas(Ref<WidgetAtlas> atlas) {
  // Off the list before the unload: should UnloadData throw, this atlas is not tried again, while
  // those not yet reached stay listed for a later step.
  std::erase(mAllWeakAtlas, atlas);
  if (atlas) {
    atlas->UnloadData();
  } else {
    FWDebugUtil::LogError("Faild unload lazy atlas!");
  }
}

}  // namespace zambro
