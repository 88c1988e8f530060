// A goal item on its flight from a cleared brick to the goal's slot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/assets/asset.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "puzzle/model/block_point.h"
#include "puzzle/model/brick_constants.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

class CollectItemUi;
class GoalUi;
class ICollectStrategy;
class Sprite;
class SpriteRenderer;

// The cells of all items that leave for one slot in one frame.
class CollectItem {
 public:
  explicit CollectItem(std::span<const Ref<CollectItemUi>> bsList);

  // The lowest row among the items of that column.
  int32_t MinYForX(int32_t x) const { return mMinYForXs.at(x); }

  BlockPoint ReferenceLeft;
  BlockPoint ReferenceRight;
  int32_t MinX = kFar;
  int32_t MinY = kFar;
  int32_t MaxX = -kFar;
  int32_t MaxY = -kFar;
  // The side from which the items leave, column by column.
  bool mStartFromLeft = true;

 private:
  static constexpr int32_t kFar = 1000;

  std::array<int32_t, BrickConstants::mBoardWidth + 1> mMinYForXs{};
};

class CollectItemUi final : public Component {
  ZAMBRO_TYPE(CollectItemUi, Component)

 public:
  static void InitStrategy();
  static const std::shared_ptr<ICollectStrategy>& GetCollectStrategy() { return mDefaultStrategy; }

  void Prepare(CollectGoal goalType, AssetPtr<Sprite> goalSprite, BlockPoint currentCell);
  void InsertDelays(const CollectItem& c, BlockPoint referencedCell);
  // The flight begins in the next frame, once the delays are known.
  void PlayStartAnimation(Ref<GoalUi> collectToGoalUi);
  // The strategy calls this, and the item curves to its target.
  void DownAnimationEnded();

  void VisitFields(FieldVisitor& field) override;

  Ref<SpriteRenderer> CollectSpriteRenderer;
  // Holds the picture.
  Ref<SceneObject> ParentGO;

  CollectGoal mGoalType = CollectGoal::None;
  BlockPoint mReferencedCell;
  // How many columns and rows it stands from the first of its batch.
  int32_t mXDelay = 0;
  int32_t mYDelay = 0;

  // Set by the strategy.
  float mCurveDuration = 0.f;
  Vec3 mMiddlePoint{};
  Vec3 mTargetPosition{};

 private:
  void OnDisable() override;

  void MoveCompleted(Ref<GoalUi> collectToGoalUi);
  void GreenRecycleToPool();

  static inline std::shared_ptr<ICollectStrategy> mDefaultStrategy;
};

}  // namespace zambro
