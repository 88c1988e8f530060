/*
 * Shows a pooled particle effect along a brick and fits it to the brick's length. PlayAnimation
 * picks the effect from the descriptor; each branch then spawns an object, has Place position it,
 * and sets the emitters it finds by name. A spawn that fails ends the play with nothing shown, and
 * a missing emitter only skips its own settings.
 */
#include "board_view/queue/effect_item.h"

#include <array>

#include "board_view/effects/trail_particle_player.h"
#include "board_view/skins/skin_manager.h"
#include "platform/render/particles/particle_system.h"
#include "puzzle/model/brick_constants.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "services/audio/audio_manager.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

constexpr int32_t kElectricSound = 521;
constexpr float kLifeSeconds = 2.f;

// In cells above the brick's origin.
constexpr float kSparkleHeight = 0.5f;
constexpr float kGroundHeight = 0.52f;
// For each cell of the brick.
constexpr float kSparkleWidth = 0.25f;
constexpr float kSparkleCount = 20.f;
constexpr float kGroundRate = 8.f;
constexpr float kSparkleDepth = 0.5f;

// The height comes in cells and is turned into world units here. An effect without the player
// component is still placed, but gets no lifetime from this item.
void Place(SceneObject& effect, Vec3 brick, float cellsUp) {
  effect.GetTransform().SetPosition(brick + Vec3(0.f, cellsUp * BrickConstants::WorldCellSize(), 0.f));
  if (const auto player = effect.GetComponent<RFX4_TrailParticlePlayer>())
    player->DeadToGreenRecycle(kLifeSeconds);
}

}  // namespace

void AnimationItemPlayEffect::PlayAnimation() {
  if (mItemDescr.mEffectType == EffectTypeEnum::RowDestroy) PlayRowDestroy();
  if (mItemDescr.mEffectType == EffectTypeEnum::ElectricGroundBlowing) PlayElectricGround();
}

void AnimationItemPlayEffect::PlayRowDestroy() const {
  const Ref<SceneObject> effect = SlideSkinManager::GetCurrentSkin().GetRowDestroyEffect(nullptr);
  if (!effect) return;
  Place(*effect, mEffectPosition, kSparkleHeight);
  if (const auto sparkle = M5UIPrefs::FindComponent<ParticleSystem>(effect, "Sparkle")) {
    // Set on every play, as a pooled object may still carry the size of another brick. Four cells
    // give a width of 4 * 0.25 = 1.
    sparkle->Shape().scale = {mEffectWidth * kSparkleWidth, 1.f, kSparkleDepth};
    // One burst at time 0, in proportion to the length: four cells give 80 particles.
    sparkle->SetBursts(std::array{ParticleBurst{0.f, ToInt(mEffectWidth * kSparkleCount)}});
  }
}

void AnimationItemPlayEffect::PlayElectricGround() const {
  const auto effect = PrefabPoolExtensions::SpawnGameObject(nullptr, "Game/Effect/ElectricGroundBlowing");
  if (!effect) return;
  AudioSourceMgr::PlaySound(kElectricSound, AudioSourceMgr::PlayMode::Frame);
  Place(*effect, mEffectPosition, kGroundHeight);
  if (const auto ground = M5UIPrefs::FindComponent<ParticleSystem>(effect, "ElectricGround")) {
    ground->Shape().scale = {mEffectWidth, 1.f, 1.f};
    // Four cells give a rate of 32, so a long brick looks as dense as a short one.
    ground->SetRate(mEffectWidth * kGroundRate);
  }
  if (const auto sparkles = M5UIPrefs::FindComponent<ParticleSystem>(effect, "ElectricGround/Sparkles")) {
    sparkles->Shape().scale = {mEffectWidth, 1.f, 1.f};
  }
}

}  // namespace zambro
