// How the running board takes on a skin.

#include <utility>

#include "board_view/hud/board_header.h"
#include "core/save/game_save.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/label.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/boosters/booster_manager.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/scoring/score_manager.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "resources/pools/sprite_pool.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

// In the local space of BoardFillCtrl, under which the character is spawned.
constexpr Vec3 kCharacterPosition{0.2f, -46.f, 0.f};
constexpr float kCharacterScale = 0.672f;

}  // namespace

// Without a running board nothing happens, and the name is not stored either. Otherwise a missing
// goals board or fill control skips only its own step, while the bricks are still renewed and the
// name is still stored if there are user preferences.
void SlidePuzzle::SwitchChessSkin(std::string_view skinName) {
  if (!mainInstance) return;
  SlidePuzzle& self = *mainInstance;
  if (self.mGoalsBoard) self.mGoalsBoard->ApplyGoalSkin(skinName);
  if (self.BoardFillCtrl) {
    // Before the score is linked, because the score's label is a child of the character made here.
    self.CreateMonsterSkin(skinName);
    self.LevelScoreLinkCtrl();
  }
  self.OnSkinChanged();
  if (auto& preferences = GameSave::GetInstance().mCurrentUserPref) preferences->LastSkinName = skinName;
}

void SlidePuzzle::CreateMonsterSkin(std::string_view skinName) {
  if (mMonsterSkin && mMonsterSkin->Tag() == skinName) return;
  // The member is emptied as the object goes back to the pool, so nothing below can reach a
  // character that was handed back. If the spawn then fails, it stays null.
  PrefabPoolExtensions::EffectCache(std::exchange(mMonsterSkin, nullptr));
  if (mLevelScoreCtrl) mLevelScoreCtrl->WriteCurrentScoreToGUI();

  const bool isHorde = skinName == LevelManager::kHordeSkin;
  mMonsterSkin = PrefabPoolExtensions::SpawnGameObject(
      BoardFillCtrl, isHorde ? "HordeSkin/HordeSkin" : "LeagueSkin/LeagueSkin");
  if (!mMonsterSkin) return;
  mMonsterSkin->SetName(std::string(skinName));
  mMonsterSkin->GetTransform().SetLocalPosition(kCharacterPosition);
  mMonsterSkin->GetTransform().SetLocalScale(Vec3(kCharacterScale));
}

void SlidePuzzle::LevelScoreLinkCtrl() {
  const GameSave& save = GameSave::GetInstance();
  // Looked up anew on each switch, since the label belongs to the character. The result goes to
  // the score control even when null, so that it does not hold on to the former character's label.
  const Ref<Label> score = M5UIPrefs::FindCallText(mMonsterSkin, "MonsterTitle/TEXT");
  if (mLevelScoreCtrl) mLevelScoreCtrl->SetCurrentScoreCtrl(score);
  if (score) score->SetText(std::to_string(save.mCurrentScore));
  if (mBestScoreText) mBestScoreText->SetText(ScoreManager::FormatScore(save.mUserHighScore));
}

void SlidePuzzle::OnSkinChanged() {
  // Bricks are handed back first and rows are created again at the end, while previews stay in the
  // scene and only change their sprite.
  HandBackTagged(kBrickTag);
  const std::string_view atlas = LevelManager::GetIsClassic() ? "HolyCube" : "BrickCube";
  for (const Ref<SceneObject>& preview : scene::FindAllWithTag(kPreviewTag)) {
    const Ref<SpriteRenderer> renderer = M5UIPrefs::FindCallSpriteRenderer(preview, "Sprite");
    if (renderer && renderer->GetSprite()) {
      // The sprite keeps its name and only the atlas changes, so both atlases need the same sprite
      // names.
      renderer->SetSprite(AssetPoolSprite::GetSprite(atlas, renderer->GetSprite()->Name()));
    }
  }
  CreateRowsForSavedGame();
}

void SlidePuzzle::CacheSkin() {
  // With the member empty, the next CreateMonsterSkin passes its first check and spawns a
  // character whatever the name.
  PrefabPoolExtensions::EffectCache(std::exchange(mMonsterSkin, nullptr));
  HandBackEffects();
  BoosterManager::CacheButton();
}

}  // namespace zambro
