#include "meta/rank/player_rank.h"

#include <algorithm>

#include "core/save/game_save.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "services/analytics/analytics.h"
#include "tables/rows/rows.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

constexpr int32_t kLeastScore = 25;
constexpr int32_t kLargestGain = 15;
constexpr int32_t kUsualThreshold = 50;

void ShowOnCircle(Ref<SceneObject> circle, int32_t rank, int32_t experience) {
  if (const Ref<Label> label = M5UIPrefs::FindCallText(circle, "TEXT")) label->SetText(std::to_string(rank));
  if (const auto bar = M5UIPrefs::FindComponent<ProgressBar>(circle, "")) {
    bar->SetValue(RankGainXPCtrl::CalculateXpPercentInCurrentRank(rank, experience));
  }
}

}  // namespace

void RankGainXPCtrl::GainXP_OnGameStart() {
  mLastRankValue = GetCurrentRank();
  mLastXPValue = GetCurrentXP();
  mGainXPIncreament = 0;
}

int32_t RankGainXPCtrl::SaveCurrentXP(int32_t GameLevel, int32_t Score, int32_t& XPIncrement) {
  GameSave& save = GameSave::GetInstance();
  XPIncrement = Score < kLeastScore ? 0 : std::min(GameLevel, kLargestGain);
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
  save.mCurrentXP = WrappingSub(save.mCurrentXP, threshold);
  save.Flush();
  GoogleFirebaseMgr::LogNumber("PlayerLevelUp", "id", save.mPlayerRank);
  return 0;
}

int32_t RankGainXPCtrl::GetCurrentXP() { return GameSave::GetInstance().mCurrentXP; }

int32_t RankGainXPCtrl::GetCurrentRank() { return GameSave::GetInstance().mPlayerRank; }

int32_t RankGainXPCtrl::Threshold(int32_t RankNo) {
  const MBDataRankList* row = MBDataRankList::Find(RankNo);
  return row != nullptr ? row->EXP : kUsualThreshold;
}

float RankGainXPCtrl::CalculateXpPercentInCurrentRank(int32_t RankNo, int32_t XPValue) {
  const int32_t threshold = Threshold(RankNo);
  return threshold != 0 ? static_cast<float>(XPValue) / static_cast<float>(threshold) : 1.f;
}

void RankGainXPCtrl::RankCircleUpdate(Ref<SceneObject> circle) {
  if (!circle) return;
  ShowOnCircle(circle, mLastRankValue, mLastXPValue);
}

}  // namespace zambro
