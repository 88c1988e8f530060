// Hands out the sprites of the atlases below "addons/atlas/", and lets an atlas go when it is long unused.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace zambro {

class ObjectTemplate;
class TexturePackerSprite;

class AssetPoolSprite final : public Component {
  ZAMBRO_TYPE(AssetPoolSprite, Component)

 public:
  static inline Ref<AssetPoolSprite> mInstance;

  static void CreateInstance();

  // Null when the cache, the atlas or the sprite is missing. Only a missing atlas is logged.
  static AssetPtr<Sprite> GetSprite(std::string_view file, std::string_view spriteName);
  Ref<TexturePackerSprite> GetAtlas(std::string_view file);

 private:
  struct TPSpriteData {
    int32_t mTick = 0;  // Of the last use.
    Ref<TexturePackerSprite> mSprites;
    AssetPtr<ObjectTemplate> mGameObject;
  };

  static constexpr int32_t mFramesLifeCache = 200'000;  // Milliseconds.

  void DoUpdateQueue();

  std::map<std::string, TPSpriteData, std::less<>> mTPSpritesDic;
};

}  // namespace zambro
