// The electric orb: it charges over the board's centre, drops onto one brick and blasts it.
#pragma once

#include <string>

#include "board_view/boosters/booster_show.h"
#include "platform/device/random.h"
#include "platform/scene/component.h"

namespace zambro {

// On the orb. It does nothing without the ground effect that it shows and grows.
class ElectricBoosterCtrl final : public Component {
  ZAMBRO_TYPE(ElectricBoosterCtrl, Component)

 public:
  void Prepare() const;
  void ActivateElectricity() const;
  void ScaleElectricEffectDown(float DelayTime, float actionTime) const;

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<SceneObject> PrefabElectricGround;
  const std::string StringIdForElectricGround = rng::UniqueId();
  // The ground's scale at rest.
  Vec3 mElectricScale{1.f};
};

class AnimationElectricBooster final : public AnimationItemBooster {
 public:
  AnimationElectricBooster();

 private:
  std::optional<float> Begin() override;
  void Finish() override;

  void Fly(SceneObject& orb, Vec3 target);
  void ElectrifyTargetBrickCallback();

  const std::string mStringIdForElectric = rng::UniqueId();
  GameStamp mTarget{nullptr};
  GameStamp mOrb{nullptr};
};

}  // namespace zambro
