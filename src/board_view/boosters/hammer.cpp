/*
 * Flies a pooled hammer to a point, swings it and bursts there. CreateHammar spawns the hammer,
 * runs PlayIn and hands it back when the routine ends; PlayIn can also be run by a caller that
 * owns the hammer. The work is in Strike, which checks after each wait that this use of the hammer
 * still lasts.
 */
#include "board_view/boosters/hammer.h"

#include "board_view/effects/trail_particle_player.h"
#include "core/routines/coroutine_tool.h"
#include "core/routines/task_coroutine.h"
#include "platform/animation/animator.h"
#include "platform/render/particles/particle_system.h"
#include "platform/serial/fields.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "services/audio/audio_manager.h"
#include "ui/motion/motions.h"

namespace zambro {
namespace {

constexpr float kFlightSeconds = 0.64f;
constexpr float kBurstSeconds = 2.f;
constexpr int32_t kSwingSound = 531;

}  // namespace

void Hammer2DBooster::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("ExplodeParticle", ExplodeParticle);
  field("HittedAnimator", HittedAnimator);
}

void Hammer2DBooster::CreateHammar(Ref<SceneObject> ParentObject, Vec3 posFirst, Vec3 posEnd) {
  const auto hammer =
      PrefabPoolExtensions::Spawn<Hammer2DBooster>(ParentObject, "addons/plumos/Hammer2DItem");
  if (!hammer) return;
  hammer->GetTransform().SetPosition(posFirst);
  // The callback keeps the use and not the hammer itself, so that it acts only for this spawn.
  TaskCoroutine::Run(hammer->PlayIn(posEnd, nullptr), 0.f,
                     [use = PooledUse(hammer->Owner())] { PrefabPoolExtensions::EffectCache(use.Get()); });
}

Routine Hammer2DBooster::PlayIn(Vec3 position, std::function<void()> cellExplode) {
  // PlayIn is no coroutine itself: it takes the use at once, while the component surely exists,
  // and Strike's body may start later.
  return Strike(this, PooledUse(Owner()), position, std::move(cellExplode));
}

// It may first run when the component is gone, so it holds a reference and not `this`.
Routine Hammer2DBooster::Strike(Ref<Hammer2DBooster> self, PooledUse use, Vec3 end,
                                std::function<void()> onImpact) {
  if (!use) co_return;
  // Stops particles that an earlier use may have left running.
  if (self->ExplodeParticle) self->ExplodeParticle->Stop();
  self->ShowAnimator(true);
  // InBack draws the hammer back a little before it shoots forward.
  co_yield AutoMotionExtensions::MoveToGlobal(self->GetTransform(), end, kFlightSeconds, Ease::InBack);

  if (!use) co_return;
  if (self->HittedAnimator) self->HittedAnimator->Play(Animator::NameHash("Base Layer.play"));
  AudioSourceMgr::PlaySound(kSwingSound, AudioSourceMgr::PlayMode::Frame);
  // The impact waits for the swing: 0.64 s of flight and 0.6 s of animation put it at about 1.24
  // s.
  co_yield CoroutineTool::waitForSeconds_0_6;

  if (!use) co_return;
  self->PlayExplosionParticle();
  if (self->ExplodeParticle) self->ExplodeParticle->Play();
  // The callback is foreign code and may hand the hammer back, which the check after the next wait
  // catches.
  if (onImpact) onImpact();
  co_yield CoroutineTool::waitForSeconds_0_8;

  if (!use) co_return;
  if (self->HittedAnimator) self->HittedAnimator->Play(Animator::NameHash("Base Layer.idle"));
  self->ShowAnimator(false);
}

void Hammer2DBooster::ShowAnimator(bool isShown) const {
  if (HittedAnimator) HittedAnimator->Owner().SetActive(isShown);
}

void Hammer2DBooster::PlayExplosionParticle() const {
  // Spawned without a parent and recycled on its own timer of 2 s, so it plays on when the hammer
  // leaves 0.8 s after the impact.
  const auto burst = PrefabPoolExtensions::Spawn<RFX4_TrailParticlePlayer>(
      nullptr, "addons/plumos/ExplosionEggParticleBlue");
  if (!burst) return;
  burst->GetTransform().SetPosition(GetTransform().Position());
  burst->DeadToGreenRecycle(kBurstSeconds);
  burst->Play();
}

}  // namespace zambro
