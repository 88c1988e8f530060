/*
 * Maps a skin, a brick length and a colour to a template path, and spawns that template from the
 * shared pool. Each skin builds its paths once, from its folder name, and its getters only look
 * them up. A single manager points at the current skin, which SwitchSkin chooses from a level's
 * skin name and GetCurrentSkin loads if none was chosen.
 */
#include "board_view/skins/skin_manager.h"

#include <fmt/format.h>

#include "board_view/bricks/brick_widget.h"
#include "puzzle/levels/level_manager.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro {
namespace {

// PresentUri slots for longer bricks stay empty, which GetPresentBrick takes to mean that there is
// no such present.
constexpr int32_t kLongestPresent = 2;
// Indexed by colour id, so the order matters: colour 2 at length 3 in the holy skin is
// "HolySkin/3Pink".
constexpr std::array<std::string_view, BrickConstants::kColorCount> kColorNames{"Blue", "Red", "Pink",
                                                                                "Yellow", "Green"};
// By booster type.
constexpr std::array<std::string_view, 4> BoosterPrefab{
    "ClassicSkin/BoosterSmasher", "ClassicSkin/BoosterSmasher", "ClassicSkin/ElectricBoosterPrefab",
    "ClassicSkin/CleanColorsPrefab"};

// Length 2 gives slot 1. Zero, a negative length or one above kMaxBrickLength gives slot 0, which
// keeps every lookup inside its table.
size_t IndexOfLength(int32_t length) { return length >= 1 && length <= kMaxBrickLength ? length - 1 : 0; }

}  // namespace

SlideSkinManager::Skin::Skin(const std::string& folder) {
  for (int32_t length = 1; length <= kMaxBrickLength; ++length) {
    const size_t index = IndexOfLength(length);
    BlowingUri[index] = fmt::format("{}/{}Electric", folder, length);
    NextRowPrefab[index] = fmt::format("{}/prefabNextRow_{}", folder, length);
    if (length <= kLongestPresent) PresentUri[index] = fmt::format("{}/{}PresentBlock", folder, length);
    for (size_t color = 0; color < kColorNames.size(); ++color) {
      mColoredBrickListDic[color][index] = fmt::format("{}/{}{}", folder, length, kColorNames[color]);
    }
  }
}

Ref<BrickWidget> SlideSkinManager::Skin::GetBlowingBrick(Ref<SceneObject> Grid, int32_t brickSize) const {
  return PrefabPoolExtensions::Spawn<BrickWidget>(Grid, BlowingUri[IndexOfLength(brickSize)]);
}

Ref<BrickWidget> SlideSkinManager::Skin::GetPresentBrick(Ref<SceneObject> Grid, int32_t brickSize) const {
  // A valid length above two finds an empty path and gives null. A length outside the valid range
  // has already become 1, so it spawns the one-cell present.
  const std::string& uri = PresentUri[IndexOfLength(brickSize)];
  return uri.empty() ? nullptr : PrefabPoolExtensions::Spawn<BrickWidget>(Grid, uri);
}

Ref<BrickWidget> SlideSkinManager::Skin::GetColoredBrick(Ref<SceneObject> Grid, int32_t color,
                                                         int32_t brickSize) const {
  // An id that is no colour falls back to 0, "Blue".
  const UriByLength& uris = mColoredBrickListDic[BrickConstants::IsColorId(color) ? color : 0];
  return PrefabPoolExtensions::Spawn<BrickWidget>(Grid, uris[IndexOfLength(brickSize)]);
}

Ref<SceneObject> SlideSkinManager::Skin::GetNextRowBrick(Ref<SceneObject> Grid, int32_t brickSize) const {
  return PrefabPoolExtensions::SpawnGameObject(Grid, NextRowPrefab[IndexOfLength(brickSize)]);
}

Ref<SceneObject> SlideSkinManager::Skin::GetBoosterObject(Ref<SceneObject> Grid,
                                                          BoosterTypeEnum boosterType) {
  const auto index = static_cast<size_t>(boosterType);
  // Unlike a length or a colour, an unknown type gives null and not the first entry. A negative
  // value becomes very large in the cast, so this one comparison covers both ends.
  return index < BoosterPrefab.size() ? PrefabPoolExtensions::SpawnGameObject(Grid, BoosterPrefab[index])
                                      : nullptr;
}

Ref<SceneObject> SlideSkinManager::Skin::GetRowHighlightEffect(Ref<SceneObject> RowGrid) {
  return PrefabPoolExtensions::SpawnGameObject(RowGrid, "ClassicSkin/RowHighlight5");
}

Ref<SceneObject> SlideSkinManager::Skin::GetRowDestroyEffect(Ref<SceneObject> RowGrid) {
  return PrefabPoolExtensions::SpawnGameObject(RowGrid, "ClassicSkin/Tailored_Sparkle_3");
}

SlideSkinManager& SlideSkinManager::SingleInstance() {
  static SlideSkinManager instance;
  return instance;
}

const SlideSkinManager::Skin& SlideSkinManager::GetCurrentSkin() {
  SlideSkinManager& self = SingleInstance();
  // Keeps the dereference below valid even when no skin has been chosen yet.
  if (self.mCurrentSkin == nullptr) self.LoadSkin("HolySkin");
  return *self.mCurrentSkin;
}

void SlideSkinManager::SwitchSkin(std::string_view skinName) {
  // This takes a level's skin name, not a class name as LoadSkin does: "ClassicSkin" passed here
  // would load the holy skin.
  SingleInstance().LoadSkin(skinName == LevelManager::kHordeSkin ? "ClassicSkin" : "HolySkin");
}

// A skin holds nothing but the names of its templates, fixed when it is made, so one of each class serves
// every switch: a new one would be the same in all that can be seen.
void SlideSkinManager::LoadSkin(std::string_view CallName) {
  static const ClassicSkin classic;
  static const HolySkin holy;
  // Both skins are static, so a reference from GetCurrentSkin stays valid after a switch, though
  // it still means the former skin. The cast gives the two branches a common pointer type.
  mCurrentSkin = CallName == "ClassicSkin" ? static_cast<const Skin*>(&classic) : &holy;
}

}  // namespace zambro
