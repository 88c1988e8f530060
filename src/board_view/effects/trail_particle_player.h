// The handle on a pooled effect: it plays all its particle systems, and hands it back to the pool.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zambro {

class ParticleSystem;

class RFX4_TrailParticlePlayer final : public Component {
  ZAMBRO_TYPE(RFX4_TrailParticlePlayer, Component)

 public:
  // For an object that is used anew: the timers of the pooled effects on it died when it was switched off.
  static void HandBackAllBelow(const SceneObject& parent);
  // Hands back at once every effect that began its wait to be handed back while a board was there, as that
  // board's game ends.
  static void HandBackAllWaiting();

  void Play();
  void Stop();
  bool IsLoop() const { return mIsLoop; }
  // Also clears the particles.
  void SetLoop(bool isLoop);

  // Hands the object back after that long, unless it is switched off first. A second call starts the wait
  // over.
  void DeadToGreenRecycle(float secs);
  void DeadToInstantly();
  void DeadToTweenCallBack();

  // The ids of tweens that end when the effect is switched off: one for callers, and that of the wait.
  std::string StringForIdGameObject() const { return std::to_string(Id()); }
  std::string StringForIdDead() const { return StringForIdGameObject() + "Trail"; }

 private:
  void OnCreate() override;
  void OnDisable() override;

  std::vector<Ref<ParticleSystem>> array;  // Those that were active at its creation.
  bool mIsLoop = false;
};

}  // namespace zambro
