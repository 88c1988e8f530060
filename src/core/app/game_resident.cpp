/*
 * Fills the static font and material pointers from the bundles and the built-in resources, and
 * clears them again at the end. The outlines are handled as a table of pointers to those members,
 * which pairs each one with a path by its index. Adding an outline means adding its member and its
 * path at the same position in both arrays.
 */
#include "core/app/game_resident.h"

#include "platform/package/builtin_resources.h"
#include "platform/render/font.h"
#include "platform/render/material.h"
#include "resources/pools/asset_pool_manager.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

// In the order of their paths.
constexpr std::array kOutlines{
    &GameResident::OUTLINE8WHITE,    &GameResident::OUTLINE8ORANGE,    &GameResident::OUTLINE8BLUE,
    &GameResident::OUTLINE8DARKBLUE, &GameResident::OUTLINE8RED,       &GameResident::OUTLINE8DARKRED,
    &GameResident::OUTLIEN8GREEN,    &GameResident::OUTLIEN8DARKGREEN, &GameResident::OUTLINE8BLACK};

}  // namespace

bool GameResident::LoadToGame() {
  WORDART_TTF_JP = PkgBundleMgr::Load<Font>(WORDART_TTF_Uri[0]);
  WORDART_TTF_US = PkgBundleMgr::Load<Font>(WORDART_TTF_Uri[1]);
  // Shares the first path with the JP font; only the US font uses the second.
  WORDART_TTF_ZH = PkgBundleMgr::Load<Font>(WORDART_TTF_Uri[0]);
  for (size_t i = 0; i < kOutlines.size(); ++i) {
    *kOutlines[i] = AssetCast<Material>(builtin_resources::Load(OUTLINE8Uri[i]));
  }
  // Says nothing about single assets: a missing one shows only as a null member.
  return true;
}

void GameResident::Release() {
  WORDART_TTF_JP = WORDART_TTF_US = WORDART_TTF_ZH = nullptr;
  for (AssetPtr<Material>* outline : kOutlines) *outline = nullptr;
}

void GameResident::PrepareCacheTexture(std::string_view file) {
  if (AssetPoolManager::mTexturesPool != nullptr) AssetPoolManager::mTexturesPool->LoadAsync(file);
}

}  // namespace zambro
