/*
 * Translates brick moves and removals into items for AnimationItemManager. A fall or a rise sorts
 * the brick's sprite into its target row at once and queues a relative move; a removal queues an
 * effect at the brick's present position, then a tween on the brick itself. Queue fills in what
 * those tweens share: target, id, type, easing and delay. Objects are found by brick id through
 * SlidePuzzle.
 */
#include "puzzle/board/brick_animations.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "board_view/bricks/brick_widget.h"
#include "board_view/queue/effect_item.h"
#include "board_view/queue/tween_items.h"
#include "core/save/game_save.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/model/brick_constants.h"

namespace zambro::brick_animations {
namespace {

constexpr Vec3 kShake{10.4f, 0.f, 0.f};
constexpr float kClearSeconds = 0.3f;
constexpr float kElectricSeconds = 0.7f;
constexpr float kFadeSeconds = 0.8f;

constexpr int32_t kOrderOfBottomRow = 1000;
// It leaves room for a brick's ghost below it and its grey likeness above.
constexpr int32_t kOrderPerRow = 4;

void Queue(std::shared_ptr<AnimationItemTransform> item, SceneObject& brick, int32_t brickId, Ease ease,
           AnimationTypeEnum type, float delay = 0.f) {
  item->SetTarget(brick);
  item->mItemDescr =
      std::make_shared<const AnimationItemDescr>(AnimationItemDescr{.mID = brickId, .mAnimTypeEnum = type});
  item->mTweenParams.ease = ease;
  item->mTweenParams.delay = delay;
  AnimationItemManager::Enqueue(std::move(item));
}

// A recording moves its bricks evenly.
Ease MoveEase(Ease inPlay) { return GameSave::GetInstance().mHandRecordingMode ? Ease::Linear : inPlay; }

void SortIntoRow(int32_t brickId, int32_t row) {
  // The qualified name is needed: unqualified, it would find only the overload being defined here,
  // which takes an id.
  if (const Ref<BrickWidget> widget = SlidePuzzle::FindBrickWidget(brickId))
    brick_animations::SortIntoRow(*widget, row);
}

void QueueDestruction(int32_t brickId, EffectTypeEnum effectType,
                      std::shared_ptr<AnimationItemTransform> item, Ease ease) {
  const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(brickId);
  // Thrown before anything is queued, so a failed removal leaves neither effect nor tween behind.
  // RemoveABrick catches and logs it.
  if (!brick) throw std::runtime_error("the brick has no object");

  auto effect = std::make_shared<AnimationItemPlayEffect>();
  effect->mItemDescr = {
      .mID = brickId, .mEffectType = effectType, .mAnimTypeEnum = AnimationTypeEnum::DestroyRow};
  effect->mEffectPosition = brick->GetTransform().Position();
  effect->mEffectWidth = static_cast<float>(BrickLengthOf(brickId));
  // The effect goes in ahead of the shake or fade, and both carry the brick's id.
  AnimationItemManager::Enqueue(std::move(effect));
  Queue(std::move(item), *brick, brickId, ease, AnimationTypeEnum::DestroyRow);
}

}  // namespace

void SortIntoRow(BrickWidget& widget, int32_t row) {
  // Row 0 draws at 1000 and row 3 at 1012, which leaves 1013 to 1015 free before row 4.
  if (widget.BrickSprite) widget.BrickSprite->SetSortingOrder(kOrderOfBottomRow + kOrderPerRow * row);
}

void QueueFall(const PlacedBrick& brick, int32_t rows, float delay) {
  const Ref<SceneObject> object = SlidePuzzle::FindBrickObject(brick.id);
  if (!object) return;
  // A brick in row 5 that falls 2 rows is sorted as row 3 before it moves.
  SortIntoRow(brick.id, brick.row - rows);
  const Vec3 way{0.f, -BrickConstants::GetFallDistance(brick.row, rows), 0.f};
  Queue(AnimationItemMoveBy::Create(way, SlidePuzzle::RowsFallMoveTime), *object, brick.id,
        MoveEase(Ease::OutBounce), AnimationTypeEnum::FallFreeBricks, delay);
}

void QueueRise(const PlacedBrick& brick) {
  const Ref<SceneObject> object = SlidePuzzle::FindBrickObject(brick.id);
  if (!object) return;
  SortIntoRow(brick.id, brick.row + 1);
  const Vec3 way{0.f, BrickConstants::RowsUpOffset.at(brick.row), 0.f};
  Queue(AnimationItemMoveBy::Create(way, SlidePuzzle::RowsUpMoveTime), *object, brick.id,
        MoveEase(Ease::OutCirc), AnimationTypeEnum::CreateRow);
}

void QueueClear(int32_t brickId) {
  QueueDestruction(brickId, EffectTypeEnum::RowDestroy,
                   AnimationItemShakePosition::Create(kShake, kClearSeconds), Ease::OutBounce);
}

// Both kinds get the same effect; only the tween differs. The electric shake of 0.7 s outlasts the
// 0.3 s of a plain clear.
void QueueBlast(int32_t brickId, bool isElectric) {
  constexpr EffectTypeEnum kEffect = EffectTypeEnum::ElectricGroundBlowing;
  if (isElectric) {
    QueueDestruction(brickId, kEffect, AnimationItemShakePosition::Create(kShake, kElectricSeconds),
                     Ease::OutBounce);
  } else {
    QueueDestruction(brickId, kEffect, std::make_shared<AnimationItemColorTo>(Color::White(), kFadeSeconds),
                     Ease::Linear);
  }
}

}  // namespace zambro::brick_animations
