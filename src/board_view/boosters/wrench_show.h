// The wrench: it cuts every plain brick that is longer than one cell. The matrix holds the pieces at once,
// and the screen shows them strike by strike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_view/boosters/booster_show.h"
#include "platform/device/random.h"
#include "platform/scene/component.h"
#include "puzzle/model/board_rules.h"

namespace zambro {

class Animator;

class WrenchBoosterCtrl final : public Component {
  ZAMBRO_TYPE(WrenchBoosterCtrl, Component)

 public:
  // Holds the wrench still, in its first pose.
  void Prepare() const;
  // Starts its swing.
  void ActivateSmasher() const;

  void VisitFields(FieldVisitor& field) override;

  Ref<SceneObject> EffectStar;
  Ref<SceneObject> EffectHitStar;

 private:
  void OnCreate() override;

  Ref<Animator> mAnimatorCtrl;
};

class AnimationWrenchBlock final : public AnimationItemBooster {
 public:
  AnimationWrenchBlock();

  // From the bottom row up, and from left to right.
  static std::vector<PlacedBrick> IdentifyTargetBrickIdList();
  // The lengths of the pieces from left to right, drawn at random. Empty for a brick that cannot be cut.
  static std::vector<int32_t> GetSmashedBlockPattern(int32_t brickScale);

 private:
  std::optional<float> Begin() override;
  void Finish() override;

  void CutAndFly(WrenchBoosterCtrl& wrench, const std::vector<PlacedBrick>& targets);
  // Returns the pieces.
  static std::vector<PlacedBrick> Cut(const PlacedBrick& brick);
  void Strike(const GameStamp& brick, const std::vector<PlacedBrick>& pieces) const;
  static void WaitForReplaceBrickCallback(float rowYOffset, const std::vector<PlacedBrick>& pieces);

  const std::string StringIdForSmasher = rng::UniqueId();
  GameStamp mWrench{nullptr};
};

}  // namespace zambro
