/*
 * Runs the hint on one brick as a loop that lasts until EndAnimation. TweenInitializer wiggles the
 * brick, the end of the wiggle starts a timer, and the timer calls TweenInitializer again. The
 * shadow and the arrow are taken from the pool once per hint and handed back at its end. mIsOn
 * pairs each start with one end, and mFirstPos is the position that both the loop and the end
 * return to.
 */
#include "puzzle/hints/brick_suggestion.h"

#include <array>
#include <utility>

#include "core/logging/log.h"
#include "core/routines/timer_trigger.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/slide_puzzle.h"

namespace zambro {
namespace {

constexpr std::array<std::string_view, kMaxBrickLength> DestinationShadow{
    "Game/Effect/Suggest1", "Game/Effect/Suggest2", "Game/Effect/Suggest3", "Game/Effect/Suggest4"};

constexpr float kWiggleCells = 0.12f;
constexpr float kSwingSeconds = 0.3f;
// An even number, so that the back-and-forth loop finishes where it began. Four swings of 0.3 s
// and the rest make a round of about 4.2 s.
constexpr int kSwings = 4;
constexpr float kRestSeconds = 3.f;
constexpr float kHalfTurn = 180.f;

float CellPitch() { return BrickConstants::WorldCellSize() * SlidePuzzle::GetBoardFillScale(); }

// Level with the brick's middle, and that far to its right.
std::optional<PooledUse> SpawnBeside(const Transform& brick, std::string_view file, float x) {
  const Ref<SceneObject> object =
      PrefabPoolExtensions::SpawnGameObject(SlidePuzzle::GetEffectParentCtrl(), file);
  if (!object) return std::nullopt;
  object->GetTransform().SetPosition(brick.Position() + Vec3(x, CellPitch() * 0.5f, 0.f));
  return PooledUse(object);
}

void HandBack(std::optional<PooledUse> use, std::string_view whenMissing) {
  if (use) {
    PrefabPoolExtensions::EffectCache(use->Get());
  } else {
    FWDebugUtil::LogError("{0}", whenMissing);
  }
}

}  // namespace

void BrickSuggestCtrl::ShowAnimation(int32_t direction, int32_t BrickLength) {
  // A second call must not get through: it would record a position in mid-wiggle as the place of
  // rest.
  if (std::exchange(mIsOn, true)) return;
  mDirection = direction;
  mTimer = Owner().GetOrAddComponent<TimerTrigger>();
  mTimer->SetEnabled(false);
  mFirstPos = GetTransform().LocalPosition();
  TweenInitializer();
  MakeDestinationShadow(BrickLength - 1);
  MakeArrow(BrickLength);
}

void BrickSuggestCtrl::TweenInitializer() {
  // Each round starts from rest, so that offsets cannot add up from one round to the next.
  GetTransform().SetLocalPosition(mFirstPos);
  tween::Kill(StringIdForMove);
  mTimer->SetEnabled(false);
  const Vec3 swing{kWiggleCells * CellPitch() * Sign(), 0.f, 0.f};
  tween::Move(GetTransform(), GetTransform().Position() + swing, kSwingSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(kSwings, LoopType::Yoyo)
      .SetId(StringIdForMove)
      .OnComplete({this, [this] {
                     GetTransform().SetLocalPosition(mFirstPos);
                     mTimer->Initialize("TweenIntervalActivator", Vec2(kRestSeconds),
                                        {this, [this] { TweenInitializer(); }});
                     mTimer->SetEnabled(true);
                   }});
}

void BrickSuggestCtrl::MakeDestinationShadow(int32_t index) {
  const float step = CellPitch() + 0.5f * BrickConstants::Pix2InvScrHeight;
  // The index is the length less one, so a brick of 3 cells takes "Suggest3". A direction of -2
  // puts the shadow two steps to the left; at() throws for an index outside the table.
  mDestinationShadow =
      SpawnBeside(GetTransform(), DestinationShadow.at(index), static_cast<float>(mDirection) * step);
}

void BrickSuggestCtrl::MakeArrow(int32_t BrickLength) {
  // Measured from the brick's middle to half a cell past its end: a brick of 3 cells ends at 1.5
  // and its arrow stands at 2.
  const float cells = static_cast<float>(BrickLength + 1) * 0.5f;
  mArrow = SpawnBeside(GetTransform(), "Game/Effect/Arrow", cells * CellPitch() * Sign());
  if (mArrow) mArrow->Get()->GetTransform().SetLocalEulerAngles({0.f, mDirection > 0 ? 0.f : kHalfTurn, 0.f});
}

void BrickSuggestCtrl::EndAnimation() {
  // OnDisable also comes here when no hint is playing. Without this return the brick would be
  // moved to a stale mFirstPos and two missing objects would be logged.
  if (!std::exchange(mIsOn, false)) return;
  tween::Kill(StringIdForMove);
  if (mTimer) mTimer->SetEnabled(false);
  GetTransform().SetLocalPosition(mFirstPos);
  // The members are emptied as they are handed over, so the same object cannot go back to the pool
  // twice.
  HandBack(std::exchange(mDestinationShadow, {}),
           "The destinationShadow it does not exist when the animation is on->off ");
  HandBack(std::exchange(mArrow, {}), "The Arrow it does not exist when the animation is on->off");
  FWDebugUtil::Log("The destinationShadow when the animation is on->off ");
}

}  // namespace zambro
