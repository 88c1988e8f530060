/*
 * Turns a finished game into experience, raises the rank when its threshold is met, and animates
 * the gain on a rank circle. SaveCurrentXP notes the standing before the game in static fields and
 * then updates the save. RankCircleUpdate draws that earlier standing and, after a short delay,
 * flies the gain in until the circle matches the save. The saving must therefore come before the
 * drawing, and mGainXPIncreament must hold the gain by then.
 */
#include "meta/rank/player_rank.h"

#include <algorithm>
#include <array>

#include "board_view/effects/currency_fly.h"
#include "core/routines/task_coroutine.h"
#include "core/save/game_save.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "puzzle/scoring/score_manager.h"
#include "services/analytics/analytics.h"
#include "tables/rows/rows.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr int32_t kLeastScore = 25;
constexpr int32_t kLargestGain = 15;
constexpr int32_t kUsualThreshold = 50;
constexpr float kFlightDelaySeconds = 0.4f;
constexpr std::array kRanksWithNewSkill{2, 3, 8};

void ShowOnCircle(Ref<SceneObject> circle, int32_t rank, int32_t experience) {
  if (const Ref<Label> label = M5UIPrefs::FindCallText(circle, "TEXT")) label->SetText(std::to_string(rank));
  if (const auto bar = M5UIPrefs::FindComponent<ProgressBar>(circle, "")) {
    bar->SetValue(RankGainXPCtrl::CalculateXpPercentInCurrentRank(rank, experience));
  }
}

void FlyExperience(Ref<SceneObject> circle) {
  if (!circle) return;
  using Rank = RankGainXPCtrl;
  // Copied into locals because the statics are shared and GainXP_OnGameStart resets them, which
  // could happen while the flight is still running.
  const int32_t gain = Rank::mGainXPIncreament;
  const int32_t oldRank = Rank::mLastRankValue;
  const int32_t threshold = Rank::Threshold(oldRank);
  const Vec3 end = circle->GetTransform().Position();

  const auto countUp = [circle, oldRank, threshold, shown = Rank::mLastXPValue](int64_t share) mutable {
    shown = WrappingAdd(shown, static_cast<int32_t>(share));
    // Each arriving share moves the bar. With 45 of 50 at rank 1 and a gain of 12, the bar climbs
    // to the threshold, then shows rank 2 from 0 up to 7. The new rank comes from the save, which
    // has already been raised.
    if (shown < threshold) {
      ShowOnCircle(circle, oldRank, shown);
    } else {
      ShowOnCircle(circle, Rank::GetCurrentRank(), WrappingSub(shown, threshold));
    }
  };
  const auto finish = [circle, oldRank, gain, end] {
    const int32_t rank = Rank::GetCurrentRank();
    // Writes the saved values at the end, so the final picture does not depend on how the gain was
    // split into shares.
    ShowOnCircle(circle, rank, Rank::GetCurrentXP());
    if (circle) ScoreManager::PopPresentGemText(end, gain);
    // The event needs a real change of rank in this game; merely standing at one of the listed
    // ranks does not post it.
    if (rank != oldRank && std::ranges::count(kRanksWithNewSkill, rank) > 0) {
      M5UI2DParent::CallOnEvent("ZAMBRO_NEW_SKILL", {rank});
    }
  };
  RFX4_CurrencyFlyCtrl::PlayGet(nullptr, RFX4_CurrencyFlyCtrl::CurrencyType::Exp, gain, Vec3(0.f), end,
                                countUp, finish);
}

}  // namespace

void RankGainXPCtrl::GainXP_OnGameStart() {
  mLastRankValue = GetCurrentRank();
  mLastXPValue = GetCurrentXP();
  mGainXPIncreament = 0;
}

int32_t RankGainXPCtrl::SaveCurrentXP(int32_t GameLevel, int32_t Score, int32_t& XPIncrement) {
  GameSave& save = GameSave::GetInstance();
  // A score below 25 earns nothing. Otherwise the gain is the level, up to 15: level 12 gives 12
  // and level 40 gives 15. The gain goes out only through the reference; this method does not set
  // mGainXPIncreament.
  XPIncrement = Score < kLeastScore ? 0 : std::min(GameLevel, kLargestGain);
  // A save without a rank counts as rank 1, and this must come before the rank is noted and its
  // threshold is looked up.
  if (save.mPlayerRank == 0) save.mPlayerRank = 1;
  mLastRankValue = save.mPlayerRank;
  mLastXPValue = save.mCurrentXP;

  save.mCurrentXP = WrappingAdd(save.mCurrentXP, XPIncrement);
  const int32_t threshold = Threshold(save.mPlayerRank);
  if (save.mCurrentXP < threshold) {
    save.Flush();
    GoogleFirebaseMgr::LogNumber("PlayerAddExp", "exp", XPIncrement);
    return save.mCurrentXP;
  }
  save.mPlayerRank = WrappingAdd(save.mPlayerRank, 1);
  // The threshold is that of the rank just left, and the surplus is kept: 45 plus 12 against 50
  // leaves 7. One call raises the rank by one at most.
  save.mCurrentXP = WrappingSub(save.mCurrentXP, threshold);
  save.Flush();
  GoogleFirebaseMgr::LogNumber("PlayerLevelUp", "id", save.mPlayerRank);
  return 0;
}

int32_t RankGainXPCtrl::GetCurrentXP() { return GameSave::GetInstance().mCurrentXP; }

int32_t RankGainXPCtrl::GetCurrentRank() { return GameSave::GetInstance().mPlayerRank; }

int32_t RankGainXPCtrl::Threshold(int32_t RankNo) {
  const MBDataRankList* row = MBDataRankList::Find(RankNo);
  // A rank without a row in the table still needs 50 to leave, so the ranks go on past its end.
  return row != nullptr ? row->EXP : kUsualThreshold;
}

float RankGainXPCtrl::CalculateXpPercentInCurrentRank(int32_t RankNo, int32_t XPValue) {
  const int32_t threshold = Threshold(RankNo);
  // A threshold of zero counts as a full bar, which also avoids dividing by it.
  return threshold != 0 ? static_cast<float>(XPValue) / static_cast<float>(threshold) : 1.f;
}

void RankGainXPCtrl::RankCircleUpdate(Ref<SceneObject> circle) {
  if (!circle) return;
  ShowOnCircle(circle, mLastRankValue, mLastXPValue);
  if (mGainXPIncreament <= 0) return;
  TaskCoroutine::Run(Routine(), kFlightDelaySeconds, [circle] { FlyExperience(circle); });
}

}  // namespace zambro
