// What the three boosters' shows share. A show keeps the board busy from its start to its end, and then takes
// its booster from the stock. It is used once, and ends silently with the game in which it was made.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "board_view/queue/animation_queue.h"
#include "platform/base/math.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/model/booster_stock.h"

namespace zambro {

class AnimationItemBooster : public AnimationItemManager::AnimationItem,
                             public std::enable_shared_from_this<AnimationItemBooster> {
 public:
  void PlayAnimation() final;

  // The board is going away while a show runs. Once the show has changed the board, and perhaps paid for what
  // it took, it ends now, its booster spent, so that the game is written as the show left it; else the game
  // comes back as it was before, with the booster still in stock, and pays it all again.
  static void EndShowThatChangedBoard();

  // Of the electric show; null means none.
  Ref<SceneObject> mTargetBrickGameObject;

 protected:
  struct Kind {
    BoosterTypeEnum booster;
    AnimationTypeEnum mark;
    int32_t analyticsId;
    // Whether the board is still busy when the scripts hear of the new count.
    bool spendsWhileBusy = false;
  };

  explicit AnimationItemBooster(Kind kind) : mKind(kind) {}

  // Returns the show's length in seconds, or nothing when it finds nothing to do.
  virtual std::optional<float> Begin() = 0;
  virtual void Finish() = 0;

  // The show lives until then.
  void After(float seconds, std::function<void()> action);
  // The booster's own object, at the button or else the board's centre. Null when it cannot be had.
  Ref<SceneObject> SpawnAt(std::string_view buttonPath) const;
  // A sequence for such an object, which ends with the game.
  static TweenSequence StartSequence(Transform& transform, const std::string& id);

  // Only then is the booster spent.
  bool mHasChangedBoard = false;

 private:
  void End();
  void Spend() const;

  Kind mKind;
  GameStamp mGame;
  bool mHasEnded = false;
};

}  // namespace zambro
