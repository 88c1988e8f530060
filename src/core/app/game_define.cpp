/*
 * Copies the game's constants from table rows into static members, then prepares the goal list and
 * the level configuration. The rows must be loaded before OnGameStart, or the constants come out
 * as 0.
 */
#include "core/app/game_define.h"

#include "platform/text/strings.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "puzzle/levels/level_manager.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

constexpr int32_t kCoinsInitId = 502;
constexpr int32_t kCoinsDailyId = 503;
constexpr int32_t kCoinsAdsId = 504;
constexpr int32_t kDragForceId = 506;

}  // namespace

int32_t GameDefine::GetInt(int32_t id) {
  const MBDataDefine* row = MBDataDefine::Find(id);
  // A row that really holds 0 cannot be told from a missing or unreadable one.
  return row != nullptr ? text::ParseInt(row->value).value_or(0) : 0;
}

void GameDefine::OnGameStart() {
  CoinsInit = GetInt(kCoinsInitId);
  CoinsDaily = GetInt(kCoinsDailyId);
  CoinsAds = GetInt(kCoinsAdsId);
  dragForce = GetInt(kDragForceId);
  CollectGoalHelper::InitGoalsDataList();
  LevelManager::ReadLevelConfig();
}

}  // namespace zambro
