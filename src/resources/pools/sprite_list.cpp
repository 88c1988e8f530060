/*
 * Looks up an atlas's sprites by name through an index of list positions. The index is made at the
 * first lookup and dropped when the list is set or sorted.
 */
#include "resources/pools/sprite_list.h"

#include <algorithm>
#include <utility>

#include "platform/device/random.h"
#include "platform/serial/fields.h"

namespace zambro {

void TexturePackerSprite::SetSpriteList(std::vector<AssetPtr<Sprite>> sprites) {
  mSprites = std::move(sprites);
  mSpriteIndices.clear();
}

// The list is authored data and may change under the index, which is then made again.
AssetPtr<Sprite> TexturePackerSprite::GetSprite(std::string_view name) {
  if (name.empty() || mSprites.empty()) return nullptr;
  if (mSpriteIndices.size() != mSprites.size()) RebuildIndex();
  if (auto found = mSpriteIndices.find(name); found != mSpriteIndices.end()) {
    // Equal sizes do not prove the index current. Five sprites with three distinct names can leave
    // position 4 in it, which is out of range once the list has shrunk to three.
    if (found->second >= mSprites.size()) {
      RebuildIndex();
      found = mSpriteIndices.find(name);
      if (found == mSpriteIndices.end()) return nullptr;
    }
    return mSprites[found->second];
  }
  // A sprite may have been renamed without a change in the list's length, so a miss is checked
  // against the list itself.
  const auto named = std::ranges::find(mSprites, name, NameOf<Sprite>);
  if (named == mSprites.end()) return nullptr;
  RebuildIndex();
  return *named;
}

void TexturePackerSprite::RebuildIndex() {
  mSpriteIndices.clear();
  // A later sprite replaces an earlier one of its name: for A, B, A the index holds A at 2 and B
  // at 1.
  for (size_t i = 0; i < mSprites.size(); ++i) mSpriteIndices[std::string(NameOf(mSprites[i]))] = i;
}

std::string TexturePackerSprite::GetRandomSprite(std::string_view prefix) const {
  std::vector<std::string> names = GetListOfSprites();
  std::erase_if(names, [prefix](const std::string& name) { return !name.starts_with(prefix); });
  return names.empty() ? std::string() : names[rng::Range(0, static_cast<int32_t>(names.size()))];
}

std::vector<std::string> TexturePackerSprite::GetListOfSprites(std::string_view words) const {
  const std::string lowerWords = text::ToLower(words);
  const std::vector<std::string_view> wanted = text::Split(lowerWords, " ", text::EmptyParts::Drop);
  std::vector<std::string> names;
  for (const AssetPtr<Sprite>& sprite : mSprites) {
    const std::string name = text::ToLower(NameOf(sprite));
    const auto isInName = [&name](std::string_view word) { return name.find(word) != std::string::npos; };
    // With no words every named sprite matches. The result keeps the original spelling.
    if (!name.empty() && std::ranges::all_of(wanted, isInName)) names.push_back(sprite->Name());
  }
  return names;
}

void TexturePackerSprite::SortAlphabetically() {
  // Stable, so that among sprites of one name the same one stays last and GetSprite still picks
  // it.
  std::ranges::stable_sort(mSprites, {}, NameOf<Sprite>);
  mSpriteIndices.clear();
}

void TexturePackerSprite::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mSpriteTexture", mSpriteTexture);
  field("mSprites", mSprites);
}

}  // namespace zambro
