/*
 * Sends a ghost to each target brick, fades the bricks and then takes them off the board. Begin
 * calls SendGhost for each brick still in play, and SendGhost starts a routine whose end notes the
 * brick's goal source and starts its fade. The base class calls Finish after four seconds, and
 * only then do the matrix and the records lose the bricks. mHasChangedBoard is false until that
 * step, so a show cut off earlier leaves the board and the stock as they were.
 */
#include "board_view/boosters/clean_color_show.h"

#include "board_view/bricks/brick_widget.h"
#include "board_view/effects/trail_particle_player.h"
#include "core/routines/coroutine_tool.h"
#include "core/save/game_save.h"
#include "platform/device/random.h"
#include "platform/render/sprite_renderer.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/boosters/booster_manager.h"
#include "services/audio/audio_manager.h"
#include "ui/frames/finders.h"
#include "ui/motion/motions.h"

namespace zambro {
namespace {

// A ghost's wait and flight, its stay on the brick, and the time left for the brick to fade.
constexpr float mFloatingTime = 2.f;
constexpr float mWaitOnBlockTime = 0.5f;
constexpr float mAnimationTime = 1.5f;

// A quarter of 2 s, so a ghost sets off within the first 0.5 s and has at least 1.5 s to fly.
constexpr float kLongestWait = mFloatingTime * 0.25f;
// The fade starts at about 2.5 s and takes a little over 1.1 s, so it fits into the last 1.5 s of
// the show.
constexpr float kFadeSeconds = 1.12f;
constexpr int32_t kGhostSound = 702;
constexpr std::string_view kBall = "AtomBall1";

}  // namespace

AnimationCleanColor::AnimationCleanColor()
    : AnimationItemBooster({.booster = BoosterTypeEnum::CleanColor,
                            .mark = AnimationTypeEnum::BoosterCleanColor,
                            .analyticsId = 2}) {}

std::optional<float> AnimationCleanColor::Begin() {
  for (const Ref<BrickWidget>& brick : mTargetBrickUiList) {
    // A change of skin since the request has handed it back.
    if (brick && SlidePuzzle::FindBrickWidget(brick->BrickOnlyID) == brick) SendGhost(*brick);
  }
  // With no brick left to clean, the base class ends the show at once and the booster stays in
  // stock.
  if (cleanedObjectIdList.empty()) return std::nullopt;
  AudioSourceMgr::PlaySound(kGhostSound, AudioSourceMgr::PlayMode::Frame);
  return mFloatingTime + mWaitOnBlockTime + mAnimationTime;
}

void AnimationCleanColor::SendGhost(BrickWidget& brick) {
  const Ref<SceneObject> ghost = SpawnAt("CleanColorBooster/FullSprite");
  if (ghost) {
    ghost->SetName("CleanColor" + std::to_string(cleanColorsList.size()));
    if (const Ref<SceneObject> ball = ghost->Find(kBall)) ball->SetActive(false);
    const auto picture = M5UIPrefs::FindCallSpriteRenderer(ghost, "HayaletSprite");
    const BrickFeature* record = SlidePuzzle::GetBrickFeature(brick.BrickOnlyID);
    if (picture && record != nullptr)
      picture->SetSprite(BoosterManager::GetHayaletSprite(record->mBrickColorId));
    ghost->SetActive(false);
  }
  // The id is listed even when no ghost could be had: the brick must still fade and leave the
  // board. Its stamp is then empty, and the routine merely waits out the flight.
  cleanedObjectIdList.push_back(brick.BrickOnlyID);
  const GameStamp& stamp = cleanColorsList.emplace_back(ghost);

  const Vec3 centre =
      brick.GetTransform().Position() + Vec3(0.f, BrickConstants::WorldCellSize() * 0.5f, 0.f);
  // The routine takes its stamp by value, so later growth of cleanColorsList does not disturb it.
  // The show is held weakly: if it is gone, the brick still fades, but no goal source is noted.
  GameStamp(brick.Owner())
      .Run(CoWaitForEffectInstantiate(centre, stamp), 0.f, [show = weak_from_this(), &brick] {
        if (const auto self = std::static_pointer_cast<AnimationCleanColor>(show.lock()))
          self->mGoalItemSources[brick.BrickOnlyID] = SlidePuzzle::GoalItemSourceOf(brick);
        brick.BrickEaseForDead(kFadeSeconds, true);
      });
}

Routine AnimationCleanColor::CoWaitForEffectInstantiate(Vec3 posEnd, GameStamp CleanObject2) {
  // Wait and flight add up to 2 s whatever is drawn, so the ghosts leave at different moments and
  // arrive together. A wait of 0.3 s leaves a flight of 1.7 s.
  const float wait = rng::Range(0.f, kLongestWait);
  co_yield CoroutineTool::GetWaitForSeconds(wait);
  if (const Ref<SceneObject> ghost = CleanObject2.Get()) {
    ghost->SetActive(true);
    co_yield AutoMotionExtensions::MoveToGlobal(ghost->GetTransform(), posEnd, mFloatingTime - wait,
                                                Ease::OutSine);
  } else {
    co_yield CoroutineTool::GetWaitForSeconds(mFloatingTime - wait);
  }
  // The ghost is fetched from its stamp again, since it may have gone during the flight.
  if (const Ref<SceneObject> ball = M5UIPrefs::GO_FindCall_X(CleanObject2.Get(), kBall)) {
    ball->SetActive(true);
    if (const auto player = ball->GetComponent<RFX4_TrailParticlePlayer>()) player->Play();
  }
  co_yield CoroutineTool::GetWaitForSeconds(mWaitOnBlockTime);
}

void AnimationCleanColor::CleanColorRecycleAndCacheBrick() {
  // Goal items are sent while the brick's record still exists. A brick whose routine never reached
  // its end has no source and sends none, yet it is removed all the same.
  for (const int32_t brickId : cleanedObjectIdList) {
    // The end of the bricks' fade, as the end of a row's destroy animation is for its bricks.
    if (const auto source = mGoalItemSources.find(brickId); source != mGoalItemSources.end())
      SlidePuzzle::SendGoalItems(brickId, source->second);
    PrefabPoolExtensions::EffectCache(SlidePuzzle::FindBrickObject(brickId));
    board::Remove(GameSave::GetInstance().mBoardMatrix, brickId);
    SlidePuzzle::RemoveBrickFeature(brickId);
    // Set with each removal, so the booster is paid for even if a later brick fails.
    mHasChangedBoard = true;
  }
  for (const GameStamp& ghost : cleanColorsList) PrefabPoolExtensions::EffectCache(ghost.Get());
}

}  // namespace zambro
