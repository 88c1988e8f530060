/*
 * Keeps one cache entry per atlas file, loads the atlas on its first use and drops it once it has
 * been idle for long. GetSprite goes through GetAtlas, which stamps the entry with the time of
 * use, and a repeating tween runs DoUpdateQueue over the same map. CreateInstance has to come
 * first: until then GetSprite returns null without a log.
 */
#include "resources/pools/sprite_pool.h"

#include <algorithm>
#include <exception>

#include "core/logging/log.h"
#include "platform/assets/object_template.h"
#include "platform/device/clock.h"
#include "platform/tween/tweens.h"
#include "resources/pools/idle_sweep.h"
#include "resources/pools/sprite_list.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

AssetPtr<Sprite> NoSprite(std::string_view file, std::string_view spriteName) {
  FWDebugUtil::LogWarning("GetAtlas[{0}] try sprite {1} is not found!", file, spriteName);
  return nullptr;
}

}  // namespace

void AssetPoolSprite::CreateInstance() {
  constexpr float kCheckSeconds = 33.f;
  if (mInstance) return;
  mInstance = SceneObject::Create("AssetPoolSprite")->AddComponent<AssetPoolSprite>();
  // With a check every 33 s and a life of 200 s, an atlas last used right at a check can go at the
  // seventh one after it, at 231 s, since 198 s is still too soon.
  tween::Sequence()
      .SetTarget(mInstance)
      .SetLoops(kEndlessLoops)
      .AppendInterval(kCheckSeconds)
      .AppendCallback({mInstance, [] { mInstance->DoUpdateQueue(); }});
}

AssetPtr<Sprite> AssetPoolSprite::GetSprite(std::string_view file, std::string_view spriteName) {
  if (!mInstance) return nullptr;
  if (const Ref<TexturePackerSprite> atlas = mInstance->GetAtlas(file)) {
    // A look-up that fails is told as a missing sprite, and the caller goes on without it.
    try {
      return atlas->GetSprite(spriteName);
    } catch (const std::exception&) {
      return NoSprite(file, spriteName);
    }
  }
  FWDebugUtil::LogWarning("GetAtlas[{0}] is not found!", file);
  return NoSprite(file, spriteName);
}

Ref<TexturePackerSprite> AssetPoolSprite::GetAtlas(std::string_view file) {
  auto found = mTPSpritesDic.find(file);
  if (found == mTPSpritesDic.end()) found = mTPSpritesDic.emplace(file, TPSpriteData{}).first;

  TPSpriteData& entry = found->second;
  entry.mTick = clocks::TickCount();
  // A failed load leaves an entry without sprites, so the next request for that file tries again.
  if (!entry.mSprites) {
    entry.mGameObject = PkgBundleMgr::Load<ObjectTemplate>(PkgBundleMgr::CacheConcat("addons/atlas/", file));
    if (entry.mGameObject) entry.mSprites = entry.mGameObject->Root().GetComponent<TexturePackerSprite>();
  }
  return entry.mSprites;
}

// One atlas at a time.
void AssetPoolSprite::DoUpdateQueue() {
  // Takes the first idle atlas by file name, not the one idle longest. Erasing the entry also
  // gives up its hold on the template.
  const auto idle = std::ranges::find_if(mTPSpritesDic, [](const auto& named) {
    return named.second.mSprites && IsIdle(named.second.mTick, mFramesLifeCache);
  });
  if (idle != mTPSpritesDic.end()) mTPSpritesDic.erase(idle);
}

}  // namespace zambro
