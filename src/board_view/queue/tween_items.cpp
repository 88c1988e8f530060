/*
 * Runs one tween on one brick and reports its progress to the queue. PlayAnimation asks the
 * subclass for the tween, gives it the item's settings and id, and binds the callbacks that
 * register and unregister the descriptor. Move and shake items go back to a static pool on
 * completion, and their Create methods look there first; scale and tint items have no pool.
 */
#include "board_view/queue/tween_items.h"

#include "board_view/bricks/brick_widget.h"
#include "core/app/game_app_logic.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace zambro {
namespace {

// Completed items beyond these counts are not kept, and go when their last holder lets go.
constexpr size_t kKeptMoves = 32;
constexpr size_t kKeptShakes = 16;

}  // namespace

AnimationItemTransformList<AnimationItemMoveBy> AnimationItemMoveBy::mTasksPool(kKeptMoves);
AnimationItemTransformList<AnimationItemShakePosition> AnimationItemShakePosition::mTasksPool(kKeptShakes);

// The id is drawn once and stays with the item, so a recycled item plays under the same id and
// PlayAnimation can find the item's own earlier tween by it.
AnimationItemTransform::AnimationItemTransform(float actionTime)
    : StringIdForTweener(GameAppLogic::GenerateUniqueID()), mActionTime(actionTime) {}

void AnimationItemTransform::SetTarget(SceneObject& object) { mTarget = GameStamp(object); }

void AnimationItemTransform::PlayAnimation() {
  mHasStarted = false;
  const Ref<SceneObject> object = mTarget.Get();
  const Tween tween = object ? OnTweenAnimation(object->GetTransform()) : Tween();
  // An empty tween would never call back, so the kill handler is called by hand. As mHasStarted is
  // false, all it can do is let the brick of a DestroyRow item leave.
  if (tween.IsFinished()) return Action_OnTweenKill();
  // A tween that this item still runs ends at its end values, and says so, before the new one takes its id.
  // The new one reads its start values only when it starts.
  tween::Complete(StringIdForTweener, Callbacks::Run);

  // Each callback holds a shared pointer to the item, which keeps it alive while the tween holds
  // the callbacks. The item must already be owned by a shared_ptr, or shared_from_this throws.
  const auto bind = [this](void (AnimationItemTransform::*action)()) {
    return Callback<>::WithoutOwner([self = shared_from_this(), action] { (*self.*action)(); });
  };
  GameStamp::Own(tween.Apply(mTweenParams)
                     .SetId(StringIdForTweener)
                     .OnStart(bind(&AnimationItemTransform::Action_OnTweenStart))
                     .OnComplete(bind(&AnimationItemTransform::Action_OnTweenComplete))
                     .OnKill(bind(&AnimationItemTransform::Action_OnTweenKill)));
}

// Registering here and not in PlayAnimation means that a tween killed before it starts has nothing
// to unregister.
void AnimationItemTransform::Action_OnTweenStart() {
  mHasStarted = true;
  AnimationItemManager::StartPlay(mItemDescr);
}

void AnimationItemTransform::Action_OnTweenComplete() {
  AnimationItemManager::Stop(mItemDescr);
  // Last, because it may put the item in the pool, where Create can hand it to a new user.
  OnDeInit();
}

// As when a change of skin takes the brick's object. The board must not wait for ever, and a destroyed brick
// must still leave.
void AnimationItemTransform::Action_OnTweenKill() {
  // An item left over from another game must not touch the registrations or bricks of the present
  // one.
  if (!mTarget.IsSameGame()) return;
  if (mHasStarted) {
    AnimationItemManager::Stop(mItemDescr);
  } else if (mItemDescr->mAnimTypeEnum == AnimationTypeEnum::DestroyRow) {
    AnimationItemManager::RemoveDestroyedBrick(mItemDescr->mID);
  }
}

std::shared_ptr<AnimationItemMoveBy> AnimationItemMoveBy::Create(Vec3 movePosition, float moveTime) {
  // A recycled item gets only a new vector and time here. Its target, descriptor and tween
  // settings are still those of its last use until the caller sets them.
  std::shared_ptr<AnimationItemMoveBy> item = mTasksPool.Get();
  if (!item) return std::make_shared<AnimationItemMoveBy>(movePosition, moveTime);
  item->mMoveBy = movePosition;
  item->mActionTime = moveTime;
  return item;
}

Tween AnimationItemMoveBy::OnTweenAnimation(Transform& target) {
  return tween::BlendableLocalMoveBy(target, mMoveBy, mActionTime);
}

std::shared_ptr<AnimationItemShakePosition> AnimationItemShakePosition::Create(Vec3 axisStrength,
                                                                               float moveTime) {
  std::shared_ptr<AnimationItemShakePosition> item = mTasksPool.Get();
  if (!item) return std::make_shared<AnimationItemShakePosition>(axisStrength, moveTime);
  item->mShakeBy = axisStrength;
  item->mActionTime = moveTime;
  return item;
}

Tween AnimationItemShakePosition::OnTweenAnimation(Transform& target) {
  return tween::ShakePosition(target, mShakeBy, mActionTime);
}

Tween AnimationItemScaleTo::OnTweenAnimation(Transform& target) {
  return tween::Scale(target, mScaleTo, mActionTime);
}

Tween AnimationItemColorTo::OnTweenAnimation(Transform& target) {
  const Ref<BrickWidget> brick = target.GetComponent<BrickWidget>();
  // Without a brick or its sprite the empty handle sends PlayAnimation down its kill path.
  return brick && brick->BrickSprite ? tween::Tint(brick->BrickSprite, mColorTo, mActionTime) : Tween();
}

}  // namespace zambro
