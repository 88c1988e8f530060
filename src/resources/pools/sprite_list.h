// The sprites of an atlas, as the component of the atlas's template.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/text/strings.h"

namespace zambro {

class TexturePackerSprite final : public Component {
  ZAMBRO_TYPE(TexturePackerSprite, Component)

 public:
  const AssetPtr<Texture>& spriteTexture() const { return mSpriteTexture; }
  const std::vector<AssetPtr<Sprite>>& spriteList() const { return mSprites; }
  void SetSpriteList(std::vector<AssetPtr<Sprite>> sprites);

  // Of two with one name, the later. Null when there is none.
  AssetPtr<Sprite> GetSprite(std::string_view name);

  // Empty when no name starts that way.
  std::string GetRandomSprite(std::string_view prefix) const;
  // The names that contain each of the blank-separated words, in any letter case.
  std::vector<std::string> GetListOfSprites(std::string_view words = {}) const;
  void SortAlphabetically();

  void VisitFields(FieldVisitor& field) override;

 private:
  void RebuildIndex();

  AssetPtr<Texture> mSpriteTexture;
  std::vector<AssetPtr<Sprite>> mSprites;
  StringMap<size_t> mSpriteIndices;  // Empty until it is needed.
};

}  // namespace zambro
