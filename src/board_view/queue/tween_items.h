// The queue's items that move, shake, scale or tint one brick.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "board_view/queue/animation_queue.h"
#include "platform/base/math.h"
#include "platform/tween/tween.h"
#include "puzzle/board/game_stamp.h"

namespace zambro {

class Transform;

// Whoever makes one sets its target, its descriptor, and the ease and delay of its settings.
class AnimationItemTransform : public AnimationItemManager::AnimationItem,
                               public std::enable_shared_from_this<AnimationItemTransform> {
 public:
  // The item then acts only on this use of the object, in this game.
  void SetTarget(SceneObject& object);

  void PlayAnimation() final;
  void DeInit() { OnDeInit(); }

  TweenSettings mTweenParams;
  // What it registers while its tween runs.
  std::shared_ptr<const AnimationItemDescr> mItemDescr = std::make_shared<const AnimationItemDescr>();
  const std::string StringIdForTweener;

 protected:
  explicit AnimationItemTransform(float actionTime);

  // An empty handle when the target has nothing to animate.
  virtual Tween OnTweenAnimation(Transform& target) = 0;
  virtual void OnDeInit() {}

  float mActionTime;

 private:
  void Action_OnTweenStart();
  void Action_OnTweenComplete();
  void Action_OnTweenKill();

  GameStamp mTarget{nullptr};
  bool mHasStarted = false;
};

// Keeps finished items for their next use: the rules make one for every brick that moves.
template <class Item>
class AnimationItemTransformList {
 public:
  explicit AnimationItemTransformList(size_t most) : limit(most) {}

  // Null when there is none.
  std::shared_ptr<Item> Get() {
    if (data.empty()) return nullptr;
    std::shared_ptr<Item> item = std::move(data.back());
    data.pop_back();
    return item;
  }

  // One that is kept already is not kept twice, which would give it to two users.
  void Put(Item& item) {
    std::shared_ptr<Item> kept = std::static_pointer_cast<Item>(item.shared_from_this());
    if (data.size() < limit && std::ranges::find(data, kept) == data.end()) data.push_back(std::move(kept));
  }

 private:
  std::vector<std::shared_ptr<Item>> data;
  size_t limit;
};

// Moves on one object add up.
class AnimationItemMoveBy final : public AnimationItemTransform {
 public:
  AnimationItemMoveBy(Vec3 movePosition, float moveTime)
      : AnimationItemTransform(moveTime), mMoveBy(movePosition) {}
  static std::shared_ptr<AnimationItemMoveBy> Create(Vec3 movePosition, float moveTime);

 private:
  Tween OnTweenAnimation(Transform& target) override;
  void OnDeInit() override { mTasksPool.Put(*this); }

  static AnimationItemTransformList<AnimationItemMoveBy> mTasksPool;
  Vec3 mMoveBy;
};

class AnimationItemShakePosition final : public AnimationItemTransform {
 public:
  AnimationItemShakePosition(Vec3 axisStrength, float actionTime)
      : AnimationItemTransform(actionTime), mShakeBy(axisStrength) {}
  static std::shared_ptr<AnimationItemShakePosition> Create(Vec3 axisStrength, float moveTime);

 private:
  Tween OnTweenAnimation(Transform& target) override;
  void OnDeInit() override { mTasksPool.Put(*this); }

  static AnimationItemTransformList<AnimationItemShakePosition> mTasksPool;
  Vec3 mShakeBy;
};

class AnimationItemScaleTo final : public AnimationItemTransform {
 public:
  AnimationItemScaleTo(Vec3 ScaleTo, float actionTime)
      : AnimationItemTransform(actionTime), mScaleTo(ScaleTo) {}

 private:
  Tween OnTweenAnimation(Transform& target) override;

  Vec3 mScaleTo;
};

class AnimationItemColorTo final : public AnimationItemTransform {
 public:
  AnimationItemColorTo(Color color, float actionTime) : AnimationItemTransform(actionTime), mColorTo(color) {}

 private:
  Tween OnTweenAnimation(Transform& target) override;

  Color mColorTo;
};

}  // namespace zambro
