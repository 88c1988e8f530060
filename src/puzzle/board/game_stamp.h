// Ties work that runs later to the game, and to the use of a pooled object, in which it began. Brick ids
// restart with every game and brick objects are reused, so neither says by itself whose they are:
//
//   const GameStamp stamp(brick);
//   stamp.After(kFadeSeconds, [stamp] { PrefabPoolExtensions::EffectCache(stamp.Get()); });
//
// What the player has already earned must be paid whatever becomes of the game, and takes no stamp.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/routines/task_coroutine.h"
#include "platform/base/callback.h"
#include "platform/routines/routine.h"
#include "platform/tween/tween.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro {

class GameStamp {
 public:
  // Of the present game.
  GameStamp() = default;
  // And of the object's present use. It never holds for a missing object.
  explicit GameStamp(Ref<SceneObject> object) : mUse(object), mHasObject(true) {}

  // For the board, when it is reset or destroyed: no stamp holds any longer, and their tweens are killed.
  static void EndGame();

  // Whether the game goes on, and the object has not been handed back.
  explicit operator bool() const { return IsSameGame() && (!mHasObject || mUse); }
  bool IsSameGame() const { return mGameNumber == mCurrentGameNumber; }
  // Null once the stamp no longer holds.
  Ref<SceneObject> Get() const { return IsSameGame() ? mUse.Get() : nullptr; }

  // Everything below does nothing once the stamp no longer holds.
  Callback<> Bind(std::function<void()> action) const;
  // A task that is only its delay.
  TaskCoroutine After(float seconds, std::function<void()> action) const;
  // A task that tests the stamp before each of the routine's steps, and before `onFinished`.
  TaskCoroutine Run(Routine routine, float delay, std::function<void()> onFinished = nullptr) const;

  // Has the tween killed when the present game ends.
  static Tween Own(Tween tween);

 private:
  static inline uint32_t mCurrentGameNumber = 0;

  uint32_t mGameNumber = mCurrentGameNumber;
  PooledUse mUse;
  bool mHasObject = false;
};

}  // namespace zambro
