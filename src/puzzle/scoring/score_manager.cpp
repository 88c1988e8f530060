/*
 * Adds the points of a removed brick to the running score in the shared GameSave, and plays the
 * rising number, combo banner, sound and firework that go with it. SetScore updates the save first
 * and then passes the text to PopBrickScore, which shows nothing in hand recording mode. The combo
 * banner is a separate call and changes no score. SaveScoreOnLevelEnd compares the running score
 * with the stored best, so it has to come after the last SetScore of a level.
 */
#include "puzzle/scoring/score_manager.h"

#include <array>

#include <fmt/format.h>

#include "board_view/effects/trail_particle_player.h"
#include "board_view/hud/banners.h"
#include "board_view/hud/rising_point.h"
#include "core/save/game_save.h"
#include "platform/device/random.h"
#include "platform/text/format.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/sounds.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "services/analytics/analytics.h"
#include "services/audio/audio_manager.h"
#include "tables/localization/localization.h"

namespace zambro {
namespace {

constexpr int32_t kFirstGroupedScore = 1000;

// Each has a sound of its own, and the first few a word.
constexpr std::array kComboMultipliers{2, 4, 8, 12, 16, 20, 24, 28, 32};
constexpr int32_t kLastComboWithWord = 24;

constexpr std::string_view kFirework = "Game/Effect/FireworkGreen";
constexpr float kFireworkOffset = 0.05f;
constexpr float kFireworkScale = 0.12f;
constexpr float kFireworkSeconds = 3.f;

void LaunchFirework(Vec3 bannerPosition) {
  const auto firework = PrefabPoolExtensions::Spawn<RFX4_TrailParticlePlayer>(nullptr, kFirework);
  if (!firework) return;
  // Sideways the spot is random within 0.05 of the banner, while it is always 0.05 below it.
  const Vec3 offset{rng::Range(-kFireworkOffset, kFireworkOffset), -kFireworkOffset, 0.f};
  firework->GetTransform().SetPosition(bannerPosition + offset);
  firework->GetTransform().SetLocalScale(Vec3(kFireworkScale));
  firework->DeadToGreenRecycle(kFireworkSeconds);
}

}  // namespace

void ScoreManager::SetScore(Vec3 position, int32_t brickScale, int32_t multiplier, Color color) {
  GameSave& save = GameSave::GetInstance();
  // Multiplying in double keeps a long brick with a high multiplier from overflowing int32_t. A
  // brick of length 3 at multiplier 4 earns 12 times the unit.
  const int32_t points = ToInt(static_cast<double>(brickScale) * multiplier * save.mScoreConstantOneUnit);
  save.mCurrentScore = ToInt(static_cast<double>(save.mCurrentScore) + points);
  save.mUserBrickCount = WrappingAdd(save.mUserBrickCount, 1);
  ++save.mBrickCountInThisGame;
  PopBrickScore(position + Vec3(0.f, BrickConstants::WorldCellSize() * 0.5f, 0.f), std::to_string(points),
                color);
}

void ScoreManager::PopBrickScore(Vec3 position, const std::string& text, Color color) {
  if (GameSave::GetInstance().mHandRecordingMode) return;
  const Ref<RisingPointCtrl> rising = RisingPointCtrl::Create(SlidePuzzle::GetRisingPointCtrl());
  if (!rising) return;
  rising->GetTransform().SetPosition(position);
  // The brick's colour may be translucent, so its alpha is set to full for the text.
  rising->SetData(text, color.WithAlpha(1.f), RisingPointCtrl::kWhiteOutline);
}

void ScoreManager::PopBonusMultiplierAnimation(Ref<SceneObject> bonusParent, int32_t multiplier) {
  // A multiplier that is not in the table gets step 9, one past the last.
  const auto step =
      static_cast<int32_t>(std::ranges::find(kComboMultipliers, multiplier) - kComboMultipliers.begin());
  // Multiplier 2 plays 508 and 32 plays 516. Step 9 would give 517, so it is held at 516.
  AudioSourceMgr::PlaySound(std::min(sounds::kFirstCombo + step, sounds::kLastCombo),
                            AudioSourceMgr::PlayMode::Single);

  const auto banner = bonusParent ? bonusParent->GetComponent<RisingMultiplierCtrl>() : nullptr;
  if (!banner) return;
  // Multiplier 28 is in the table but above 24, so it borrows the word of 2, as an unlisted one
  // does.
  const bool hasWord = step < std::ssize(kComboMultipliers) && multiplier <= kLastComboWithWord;
  const std::string word = MBLocalization::Text(Format("text_app.TODO-COMBO-{0}", hasWord ? multiplier : 2));
  // Recording hides only the banner's text; the sound and the firework still play.
  if (!GameSave::GetInstance().mHandRecordingMode) {
    banner->PopRisingMultiplier(Format("x{0}\n{1}", multiplier, word), multiplier);
  }
  LaunchFirework(banner->GetTransform().Position());
}

void ScoreManager::SaveScoreOnLevelEnd() {
  GameSave& save = GameSave::GetInstance();
  // Equalling the best score is not a new record, so it is neither stored nor logged.
  if (save.mCurrentScore <= save.mUserHighScore) return;
  save.mUserHighScore = save.mCurrentScore;
  GoogleFirebaseMgr::LogEvent("NewHighScore", fmt::format(R"({{"score":"{}"}})", save.mCurrentScore));
}

int32_t ScoreManager::GetHighScoreOfTheme() { return GameSave::GetInstance().mUserHighScore; }

std::string ScoreManager::FormatScore(int32_t score) {
  return score < kFirstGroupedScore ? std::to_string(score) : Format("{0:#,###}", score);
}

}  // namespace zambro
