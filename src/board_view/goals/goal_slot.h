// One goal of the head-up display: its picture, the count still needed, and its greeting of each arrival.
#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/asset.h"
#include "platform/base/callback.h"
#include "platform/scene/component.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

class Label;
class Sprite;
class SpriteRenderer;

class GoalUi final : public Component {
  ZAMBRO_TYPE(GoalUi, Component)

 public:
  // Gives the tick its picture, and hides it. A burst that was still playing goes too.
  void ResetGoalUi(AssetPtr<Sprite> GoalCompleted);
  // Shows the count, or the tick once nothing is left.
  void CoUpdateGoalTextInstanly();
  void ItemCollected(int32_t count);
  void GoalIncreased();
  static bool GetIsGoalDone(int32_t count) { return count <= 0; }

  void VisitFields(FieldVisitor& field) override;

  Ref<SpriteRenderer> GoalImage;
  Ref<SpriteRenderer> CompletedImage;
  CollectGoal mCollectGoal = CollectGoal::None;
  int32_t mCountLeft = 0;

 private:
  void OnCreate() override;

  void PlayItemCollectedAnimation();
  void PlayOnItemCollectedTextAnimation();
  void PlayCreateExplodeParticle();
  Callback<> Refresh();

  Ref<Label> mGoalDisplayer;
  std::string StringIdForImageScale;
  std::string StringIdForNumberScale;
  // The frame of the last burst.
  int32_t mLastestGoalExplodeParticle = 0;
};

}  // namespace zambro
