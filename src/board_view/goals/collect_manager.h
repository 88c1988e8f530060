// Spawns goal items, and staggers those of one frame so that a cleared row sends them off as a wave.
#pragma once

#include <array>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "puzzle/model/block_point.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

class CollectItemUi;

class CollectManager final : public Component {
  ZAMBRO_TYPE(CollectManager, Component)

 public:
  static inline Ref<CollectManager> mainInstance;

  static void CreateInstance();
  static Ref<CollectManager> SingleInstance() { return mainInstance; }

  // Sends an item off from that cell, which is at that place in the world. Null for a goal without a slot.
  static Ref<CollectItemUi> GetCollectItem(CollectGoal goalType, BlockPoint currentCell, Vec3 frozenPosition);
  // Counts an arrival without any flight.
  static void CollectGoalInstantly(CollectGoal goal);
  // Asks for one more of the goal, a moment later.
  static void OnIncreaseCollectGoalEvents(CollectGoal goal);

  void Register(CollectItemUi& collectUi);

 private:
  static constexpr size_t kListCount = 4;

  void OnLateFrame() override;

  // This frame's items, by slot.
  std::array<std::vector<Ref<CollectItemUi>>, kListCount> mCollectsDic;
};

}  // namespace zambro
