// Paces the rules: they change the model at once and queue an item that shows the change, and take their next
// step only when nothing is running.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/enum_names.h"

namespace zambro {

enum class AnimationTypeEnum : uint8_t {
  None = 0,
  DestroyRow = 1,  // Its end removes the brick's record and object.
  FallFreeBricks = 2,
  FingerMove = 3,
  CreateRow = 4,
  BoosterCleanColor = 5,
  BoosterBlowing = 7,
  BoosterSmashBlocks = 8,
  HighlightRow = 9,
  IdleAnimation = 10,
  Waiting = 20,  // The crash of a full board.
  ShamanDestroy = 30,
  RevivalAnimation = 40,
  ThemeWinterIceDrop = 100,
};
ZAMBRO_ENUM_NAMES(AnimationTypeEnum, None, DestroyRow, FallFreeBricks, FingerMove, CreateRow,
                  BoosterCleanColor, BoosterBlowing, BoosterSmashBlocks, HighlightRow, IdleAnimation, Waiting,
                  ShamanDestroy, RevivalAnimation, ThemeWinterIceDrop)

enum class EffectTypeEnum : int32_t {
  None = 0,
  RowDestroy = 3,
  ElectricGroundBlowing = 4,
  BrickFall_SmokeEffect = 5,
  RowHighlight = 6,
};

struct AnimationItemDescr {
  int32_t mID = 0;  // The brick's id; 0 for a show of the whole board.
  EffectTypeEnum mEffectType = EffectTypeEnum::None;
  AnimationTypeEnum mAnimTypeEnum = AnimationTypeEnum::None;
};

// The running animations are known by identity: an item registers the one that it keeps, and two with equal
// fields are two animations.
using AnimationItemDescrPtr = std::shared_ptr<const AnimationItemDescr>;

class AnimationItemManager {
 public:
  class AnimationItem {
   public:
    virtual ~AnimationItem() = default;
    virtual void PlayAnimation() = 0;
  };

  static AnimationItemManager& SingleInstance();

  static void Enqueue(std::shared_ptr<AnimationItem> item);
  static bool GetAnimationInQueue() { return !SingleInstance().mCacheQueue.empty(); }
  static bool GetIsAnimationInProgress() { return !SingleInstance().mStartedItemsList.empty(); }
  // Starts all waiting items together, unless something is running.
  static void DoUpdateProgress();
  // Forgets all that waits or runs. The board does this when its game ends.
  static void Reset();

  // An item calls each once: when it starts, and when it ends or is cut short. The board then rests a moment.
  // A descriptor that is registered already is not registered again. The end withdraws the first one with
  // the same brick id, whichever it is.
  static void StartPlay(AnimationItemDescrPtr descr);
  static void Stop(AnimationItemDescrPtr descr);
  // What the end of a destroy animation does: the brick's goal items take off, and its object and record go.
  static void RemoveDestroyedBrick(int32_t brickId);

  // A show of the whole board counts as running from the one call to the other.
  static void AddBoosterAnimation(AnimationTypeEnum type);
  static void RemoveBoosterAnimation(AnimationTypeEnum type);

 private:
  static void CoEffectDelayAndContinueStopRoutine(const AnimationItemDescr& descr);
  static void CoDelayAndRemoveHighlightAnimation();
  static void RemoveAll(AnimationTypeEnum type);

  std::vector<std::shared_ptr<AnimationItem>> mCacheQueue;
  std::vector<AnimationItemDescrPtr> mStartedItemsList;
};

}  // namespace zambro
