// A hammer that flies to a point and strikes it. It is an effect only, and no booster of the board uses it.
#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

class Animator;
class ParticleSystem;
class PooledUse;

class Hammer2DBooster final : public Component {
  ZAMBRO_TYPE(Hammer2DBooster, Component)

 public:
  // Spawns one, has it strike and hands it back. The points are in the world.
  static void CreateHammar(Ref<SceneObject> ParentObject, Vec3 posFirst, Vec3 posEnd);

  // `cellExplode` is called at the impact, and may be null. It ends early when the hammer is handed back.
  Routine PlayIn(Vec3 position, std::function<void()> cellExplode);
  // A burst of its own, which outlasts the hammer.
  void PlayExplosionParticle() const;

  void VisitFields(FieldVisitor& field) override;

 private:
  static Routine Strike(Ref<Hammer2DBooster> self, PooledUse use, Vec3 end, std::function<void()> onImpact);
  void ShowAnimator(bool isShown) const;

  Ref<ParticleSystem> ExplodeParticle;
  // Its object is shown only during the strike.
  Ref<Animator> HittedAnimator;
};

}  // namespace zambro
