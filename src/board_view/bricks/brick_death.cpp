/*
 * Plays a brick's end and returns it to its pool. Both public calls pass a routine to Die, which
 * runs it for this use of the object and cleans up after it. The grey fade keeps the brick's
 * colours for a moment and blasts without smoke, whereas the explosion turns grey at once and ends
 * in smoke. Neither touches the matrix or the brick's record; that is left to the caller.
 */
#include <utility>

#include "board_view/bricks/brick_widget.h"
#include "board_view/effects/trail_particle_player.h"
#include "core/routines/coroutine_tool.h"
#include "platform/device/random.h"
#include "platform/render/sprite_renderer.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/model/board_matrix.h"
#include "services/audio/audio_manager.h"

namespace zambro {
namespace {

constexpr std::array<int32_t, 2> kBreakSounds{526, 527};
constexpr int kGrayOrderOffset = 2;
// The part of a fade that is counted as over once the brick has turned grey.
constexpr float kTurningSeconds = 0.3f;
constexpr float kParticleY = 16.f;
constexpr float kParticleSeconds = 3.f;

}  // namespace

void BrickWidget::BrickEaseForDead(float fadeTime, bool playFadeSound) {
  Die(CoBrickAnimationForGrayFade(playFadeSound, fadeTime), 0.f);
}

void BrickWidget::BrickExplodeForDead(float actionWaitTime, float fadeTime, bool playFadeSound) {
  Die(CoBrickAnimationForDead(playFadeSound, fadeTime), actionWaitTime);
}

void BrickWidget::Die(Routine death, float delay) {
  GameStamp(Owner()).Run(std::move(death), delay, [this] {
    // The grey sprite is a pooled object of its own, so it is handed back before the brick it was
    // spawned on.
    RemoveGraySprite();
    PrefabPoolExtensions::EffectCache(Owner());
  });
}

Routine BrickWidget::CoBrickAnimationForGrayFade(bool playSound, float fadeTime) {
  BeginDying(playSound);
  co_yield CoroutineTool::waitForSeconds_0_32;
  const bool isGray = CreateGraySprite();
  // For a fade of 1.12 s this waits 0.82 s, about 1.14 s in all with the wait before it. fadeTime
  // must be longer than kTurningSeconds, or the wait would be negative.
  co_yield CoroutineTool::GetWaitForSeconds(fadeTime - kTurningSeconds);
  if (isGray) PlayBrickDestroyParticle(false);
}

Routine BrickWidget::CoBrickAnimationForDead(bool playSound, float actionTime) {
  BeginDying(playSound);
  const bool isGray = CreateGraySprite();
  co_yield CoroutineTool::GetWaitForSeconds(actionTime);
  if (isGray) PlayBrickDestroyParticle(true);
}

void BrickWidget::BeginDying(bool playSound) {
  // The upper bound is exclusive, so the index is 0 or 1 and must follow the size of kBreakSounds.
  if (playSound) AudioSourceMgr::PlaySound(kBreakSounds[rng::Range(0, 2)], AudioSourceMgr::PlayMode::Frame);
  // The field is cleared as the mark is destroyed, so a reused brick does not hold on to a dead
  // object.
  if (const Ref<SpriteRenderer> mark = std::exchange(GoalSprite, nullptr)) mark->Owner().Destroy();
}

bool BrickWidget::CreateGraySprite() {
  // A grey sprite that is already there is kept, so a second call does not spawn another.
  if (!mGray2Sprite) mGray2Sprite = SpawnLikeness("addons/plumos/BrickGraySprite", Owner(), kGrayOrderOffset);
  if (!mGray2Sprite) {
    tween::Kill(StringIdForDead);
    // False tells the routines to leave out the particles; the brick still waits out its time and
    // is handed back.
    return false;
  }
  // The coloured sprite is hidden only once the grey one exists, so the brick does not vanish when
  // the spawn fails.
  if (BrickSprite) BrickSprite->Owner().SetActive(false);
  return true;
}

void BrickWidget::RemoveGraySprite() {
  PrefabPoolExtensions::EffectCache(std::exchange(mGray2Sprite, nullptr));
}

void BrickWidget::PlayBrickDestroyParticle(bool DeadWithSmoke) const {
  const std::string_view file =
      DeadWithSmoke ? "Game/Effect/BrickDestroyParticle" : "Game/Effect/BrickBlastParticle";
  // One burst per cell, so a brick of length 3 gives three. A failed spawn skips its own cell
  // only.
  for (int32_t cell = 0; cell < BrickLengthOf(BrickOnlyID); ++cell) {
    const auto player = PrefabPoolExtensions::Spawn<RFX4_TrailParticlePlayer>(nullptr, file);
    if (!player) continue;
    // GetXPosition counts from the row, so the brick's own x is taken off to get a local offset,
    // which TransformPoint then turns into a world position.
    const float x = BrickConstants::GetXPosition(BrickInRow + cell, 1) - GetTransform().LocalPosition().x;
    player->GetTransform().SetPosition(GetTransform().TransformPoint({x, kParticleY, 0.f}));
    player->Play();
    player->DeadToGreenRecycle(kParticleSeconds);
  }
}

}  // namespace zambro
