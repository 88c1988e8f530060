/*
 * Plays a pooled effect's particle systems as one and times its return to the pool. The timed and
 * the instant return both end in DeadToTweenCallBack, which takes the effect off the shared
 * waiting list before the pool gets it. Switching the effect off kills its timer and its list
 * entry too.
 */
#include "board_view/effects/trail_particle_player.h"

#include <algorithm>
#include <utility>

#include "platform/render/particles/particle_system.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/slide_puzzle.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro {
namespace {

// The board's effects whose wait to be handed back runs: those that began it while a board was there. The
// tribe map's effects start in the lobby, which never shows with the board, and keep their own time however
// soon a game starts.
std::vector<Ref<RFX4_TrailParticlePlayer>> gWaiting;

void StopWaiting(const RFX4_TrailParticlePlayer* player) {
  std::erase_if(gWaiting, [player](const Ref<RFX4_TrailParticlePlayer>& waiting) {
    // Entries whose effect is gone are dropped on the way.
    return !waiting || waiting.Get() == player;
  });
}

}  // namespace

void RFX4_TrailParticlePlayer::HandBackAllWaiting() {
  // The list is emptied first, because DeadToInstantly erases from gWaiting and would upset a loop
  // running over it.
  for (const Ref<RFX4_TrailParticlePlayer>& player : std::exchange(gWaiting, {})) {
    if (player && PrefabPoolExtensions::UseNumber(player->Owner()) != 0) player->DeadToInstantly();
  }
}

void RFX4_TrailParticlePlayer::HandBackAllBelow(const SceneObject& parent) {
  for (const auto& effect : parent.GetComponentsInChildren<RFX4_TrailParticlePlayer>(Inactive::Include)) {
    SceneObject& object = effect->Owner();
    // The parent may carry a player itself, and must not go to the pool with its effects.
    if (&object != &parent && PrefabPoolExtensions::UseNumber(object) != 0) effect->DeadToInstantly();
  }
}

void RFX4_TrailParticlePlayer::OnCreate() {
  array = Owner().GetComponentsInChildren<ParticleSystem>();
  // The first system speaks for all; an effect without systems counts as not looping.
  mIsLoop = !array.empty() && array.front()->IsLooping();
}

void RFX4_TrailParticlePlayer::OnDisable() {
  tween::Kill(StringForIdGameObject());
  tween::Kill(StringForIdDead());
  StopWaiting(this);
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
  // Removes an earlier entry, so a second call leaves the effect listed once.
  StopWaiting(this);
  if (SlidePuzzle::mainInstance) gWaiting.emplace_back(this);
}

void RFX4_TrailParticlePlayer::DeadToInstantly() {
  // Without this the timer could still fire and hand the object back a second time.
  tween::Kill(StringForIdDead());
  DeadToTweenCallBack();
}

void RFX4_TrailParticlePlayer::DeadToTweenCallBack() {
  StopWaiting(this);
  PrefabPoolExtensions::EffectCache(Owner());
}

}  // namespace zambro
