/*
 * Plays the first leg of an item's flight and keeps the routine waiting until the whole flight is
 * over. StartDrop works out the point where the drop ends and stores it on the item, along with
 * the target and the time for the curve. When the drop completes, DownAnimationEnded is called on
 * the item, so those fields must be set before the tween runs.
 */
#include "puzzle/goals/collect_strategy.h"

#include <algorithm>

#include "board_view/goals/collect_item.h"
#include "board_view/goals/goal_slot.h"
#include "core/app/game_app_logic.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/model/brick_constants.h"

namespace zambro {
namespace {

constexpr float kSecondsPerColumn = 0.025f;
// In board units.
constexpr int32_t kLongestDrop = 30;
constexpr float kDropSecondsPerWorldUnit = 0.72f;
// The drop covers this share of the way sideways, and stays on the screen.
constexpr float kDriftShare = 1.f / 16.f;
constexpr float kWidestX = 0.8f;
constexpr float kGrowth = 1.12f;
constexpr float kLandingSeconds = 0.12f;

Tween StartDrop(const GoalUi& slot, CollectItemUi& item) {
  Transform& transform = item.GetTransform();
  const Vec3 start = transform.Position();
  const Vec3 goal = slot.GetTransform().Position();
  const float drop =
      static_cast<float>(GameAppLogic::Next(kLongestDrop + 1)) * BrickConstants::Pix2InvScrHeight;
  // With the item at x 0 and the slot at x 0.64, the drop drifts to 0.04.
  const Vec3 middle{std::clamp(Lerp(start.x, goal.x, kDriftShare), -kWidestX, kWidestX), start.y - drop,
                    start.z};
  item.mMiddlePoint = middle;
  item.mTargetPosition = goal;
  // Sideways drift plus the distance left to the slot, at 0.45 s a unit: 2 units take 0.9 s.
  item.mCurveDuration =
      (std::abs(start.x - middle.x) + glm::distance(middle, goal)) * SolidColorCollectStrategy::SPEED_EFFECT;

  const float dropSeconds = drop * kDropSecondsPerWorldUnit;
  const Vec3 scale = transform.LocalScale() * BrickConstants::zoomGoal * kGrowth;
  const Callback<> dropped = GameStamp(item.Owner()).Bind([&item] { item.DownAnimationEnded(); });
  // The scaling runs through the drop and the curve together, which stretches the sequence over
  // the second leg too. CollectEnumerator relies on this when it waits for Duration(). A negative
  // mXDelay means no delay, and 4 gives 0.1 s.
  return tween::Sequence()
      .SetTarget(transform)
      .SetDelay(static_cast<float>(std::max(item.mXDelay, 0)) * kSecondsPerColumn)
      .Append(tween::Move(transform, middle, dropSeconds).SetEase(Ease::InSine).OnComplete(dropped))
      .Join(tween::Scale(transform, scale, dropSeconds + item.mCurveDuration).SetEase(Ease::InSine));
}

}  // namespace

Routine SolidColorCollectStrategy::CollectEnumerator(Ref<GoalUi> goalUi, Ref<CollectItemUi> collectItemUi) {
  if (!goalUi || !collectItemUi) co_return;
  const Tween flight = GameStamp::Own(StartDrop(*goalUi, *collectItemUi));
  co_yield Seconds{flight.Duration() + kLandingSeconds};
}

}  // namespace zambro
