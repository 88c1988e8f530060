/*
 * Holds items that wait in one list and descriptors that run in another, both in a single shared
 * instance behind static methods. An update starts the waiting items only while the running list
 * is empty. The items register their descriptors as they play, and a stop withdraws one after a
 * rest, so the list empties late and holds back the next batch until then.
 */
#include "board_view/queue/animation_queue.h"

#include <algorithm>
#include <utility>

#include "core/logging/log.h"
#include "platform/base/log.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"

namespace zambro {
namespace {

constexpr float kRestSeconds = 0.1f;
constexpr float kElectricRestSeconds = 1.f;
constexpr float kHighlightRestSeconds = 0.5f;

}  // namespace

AnimationItemManager& AnimationItemManager::SingleInstance() {
  static AnimationItemManager instance;
  return instance;
}

void AnimationItemManager::Enqueue(std::shared_ptr<AnimationItem> item) {
  SingleInstance().mCacheQueue.push_back(std::move(item));
}

void AnimationItemManager::DoUpdateProgress() {
  // Checked once, before the loop: what the first item registers does not hold back the others of
  // its batch.
  if (GetIsAnimationInProgress()) return;
  // An item may queue another, or post an event whose handler resets the board.
  auto& queue = SingleInstance().mCacheQueue;
  while (!queue.empty()) {
    // The item is taken out before it plays, so a reset during PlayAnimation cannot destroy it. No
    // iterator is kept, since playing may grow or clear the queue.
    const std::shared_ptr<AnimationItem> item = std::move(queue.front());
    queue.erase(queue.begin());
    Guarded("AnimationItemManager", [&item] { item->PlayAnimation(); });
  }
}

void AnimationItemManager::Reset() {
  SingleInstance().mCacheQueue.clear();
  SingleInstance().mStartedItemsList.clear();
}

void AnimationItemManager::StartPlay(AnimationItemDescrPtr descr) {
  auto& started = SingleInstance().mStartedItemsList;
  if (std::ranges::find(started, descr) == started.end()) started.push_back(std::move(descr));
}

void AnimationItemManager::Stop(AnimationItemDescrPtr descr) {
  // Read before the descriptor is moved into the callback. An ElectricGroundBlowing effect rests
  // for 1 second, others for 0.1, and meanwhile the descriptor still counts as running.
  const float rest =
      descr->mEffectType == EffectTypeEnum::ElectricGroundBlowing ? kElectricRestSeconds : kRestSeconds;
  GameStamp().After(rest, [descr = std::move(descr)] { CoEffectDelayAndContinueStopRoutine(*descr); });
}

// The goals are found by the brick's record, so they come first. Whatever fails, the board must go on.
void AnimationItemManager::RemoveDestroyedBrick(int32_t brickId) {
  Guarded("AnimationItemManager", [brickId] { SlidePuzzle::StartCollectAndCacheBrick(brickId); });
  SlidePuzzle::RemoveBrickFeature(brickId);
}

void AnimationItemManager::CoEffectDelayAndContinueStopRoutine(const AnimationItemDescr& descr) {
  // The brick goes before its descriptor is withdrawn, so the next batch cannot start while its
  // record still exists.
  if (descr.mAnimTypeEnum == AnimationTypeEnum::DestroyRow) RemoveDestroyedBrick(descr.mID);
  auto& started = SingleInstance().mStartedItemsList;
  const auto found = std::ranges::find(started, descr.mID,
                                       [](const AnimationItemDescrPtr& running) { return running->mID; });
  // A descriptor that is no longer in the list is only logged, and the remaining ones stay
  // untouched.
  if (found != started.end()) {
    started.erase(found);
  } else {
    FWDebugUtil::Log("Stop method could not found id: {0} of type {1}", descr.mID,
                     EnumName(descr.mAnimTypeEnum));
  }
}

void AnimationItemManager::AddBoosterAnimation(AnimationTypeEnum type) {
  // Each call makes a new descriptor, so adding a type twice gives two entries. Both have the id
  // 0, which is why removal goes by type and takes them together.
  StartPlay(std::make_shared<const AnimationItemDescr>(AnimationItemDescr{.mAnimTypeEnum = type}));
}

void AnimationItemManager::RemoveBoosterAnimation(AnimationTypeEnum type) {
  if (type == AnimationTypeEnum::HighlightRow) {
    // A highlight keeps the board waiting for another half second after its removal is asked for;
    // other types are withdrawn at once.
    GameStamp().After(kHighlightRestSeconds, CoDelayAndRemoveHighlightAnimation);
  } else {
    RemoveAll(type);
  }
}

void AnimationItemManager::CoDelayAndRemoveHighlightAnimation() {
  RemoveAll(AnimationTypeEnum::HighlightRow);
}

void AnimationItemManager::RemoveAll(AnimationTypeEnum type) {
  std::erase_if(SingleInstance().mStartedItemsList,
                [type](const AnimationItemDescrPtr& descr) { return descr->mAnimTypeEnum == type; });
}

}  // namespace zambro
