// The ghosts: one flies to each plain brick of the dominant colour, and at the end those bricks leave the
// matrix together. They score nothing, and send their goal items as a cleared row's bricks do.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "board_view/boosters/booster_show.h"
#include "puzzle/board/slide_puzzle.h"

namespace zambro {

class BrickWidget;

class AnimationCleanColor final : public AnimationItemBooster {
 public:
  AnimationCleanColor();

  std::vector<Ref<BrickWidget>> mTargetBrickUiList;

 private:
  std::optional<float> Begin() override;
  void Finish() override { CleanColorRecycleAndCacheBrick(); }

  void SendGhost(BrickWidget& brick);
  static Routine CoWaitForEffectInstantiate(Vec3 posEnd, GameStamp CleanObject2);
  void CleanColorRecycleAndCacheBrick();

  std::vector<int32_t> cleanedObjectIdList;
  std::vector<GameStamp> cleanColorsList;
  // Where each faded brick stood, by its id: its object is back in the pool by the end step.
  std::unordered_map<int32_t, SlidePuzzle::GoalItemSource> mGoalItemSources;
};

}  // namespace zambro
