#include "board_view/effects/trail_particle_player.h"

#include "platform/render/particles/particle_system.h"
#include "platform/tween/tweens.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro {

void RFX4_TrailParticlePlayer::HandBackAllBelow(const SceneObject& parent) {
  for (const auto& effect : parent.GetComponentsInChildren<RFX4_TrailParticlePlayer>(Inactive::Include)) {
    SceneObject& object = effect->Owner();
    if (&object != &parent && PrefabPoolExtensions::UseNumber(object) != 0) effect->DeadToInstantly();
  }
}

void RFX4_TrailParticlePlayer::OnCreate() {
  array = Owner().GetComponentsInChildren<ParticleSystem>();
  mIsLoop = !array.empty() && array.front()->IsLooping();
}

void RFX4_TrailParticlePlayer::OnDisable() {
  tween::Kill(StringForIdGameObject());
  tween::Kill(StringForIdDead());
}

void RFX4_TrailParticlePlayer::Play() {
  for (const Ref<ParticleSystem>& system : array) system->Play();
}

void RFX4_TrailParticlePlayer::Stop() {
  for (const Ref<ParticleSystem>& system : array) system->Stop();
}

void RFX4_TrailParticlePlayer::SetLoop(bool isLoop) {
  for (const Ref<ParticleSystem>& system : array) {
    system->Clear();
    system->SetLooping(isLoop);
  }
  mIsLoop = isLoop;
}

void RFX4_TrailParticlePlayer::DeadToGreenRecycle(float secs) {
  const std::string id = StringForIdDead();
  tween::Kill(id);
  tween::Sequence().SetId(id).SetTarget(this).AppendInterval(secs).AppendCallback(
      {this, [this] { DeadToTweenCallBack(); }});
}

void RFX4_TrailParticlePlayer::DeadToInstantly() {
  tween::Kill(StringForIdDead());
  DeadToTweenCallBack();
}

void RFX4_TrailParticlePlayer::DeadToTweenCallBack() { PrefabPoolExtensions::EffectCache(Owner()); }

}  // namespace zambro
