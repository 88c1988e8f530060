/*
 * Flashes a pooled border around a brick hit by a blast, and finds where that brick stands. Both
 * look its object up by id through SlidePuzzle at the time of the call.
 */
#include "puzzle/board/blowing_neighbor.h"

#include "board_view/effects/trail_particle_player.h"
#include "puzzle/board/slide_puzzle.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro {
namespace {

constexpr float kThunderSeconds = 0.8f;

}  // namespace

Ref<SceneObject> BlowingNeighbor::CreateBlingBorder(Ref<SceneObject> parent2, int32_t num) {
  if (num < 0 || num >= kMaxBrickLength) return nullptr;
  return PrefabPoolExtensions::SpawnGameObject(parent2, BlingBorder[num]);
}

void BlowingNeighbor::CastThunder() const {
  if (BrickSource == BrickId) return;
  const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(BrickId);
  if (!brick) return;
  // A brick of length 3 takes index 2, the third border. The border is spawned under the brick,
  // and its player is then put at the brick's own position.
  const Ref<SceneObject> border = CreateBlingBorder(brick, BrickLengthOf(BrickId) - 1);
  const auto player = border ? border->GetComponent<RFX4_TrailParticlePlayer>() : nullptr;
  if (!player) return;
  player->GetTransform().SetPosition(brick->GetTransform().Position());
  player->DeadToGreenRecycle(kThunderSeconds);
}

Vec2 BlowingNeighbor::GetMiddlePoint() const {
  const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(BrickId);
  return brick ? Vec2(brick->GetTransform().Position()) : Vec2(0.f);
}

}  // namespace zambro
