// Looks once a turn for a move that completes a row, and points it out when the player has not moved for a
// while. Nothing in the rules depends on it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/callback.h"
#include "platform/scene/component.h"
#include "puzzle/model/board_matrix.h"

namespace zambro {

class BrickSuggestCtrl;

// On the board's own object.
class MoveSuggester final : public Component {
  ZAMBRO_TYPE(MoveSuggester, Component)

 public:
  struct BlockMovement {
    bool operator==(const BlockMovement&) const = default;

    int32_t mBrickId = kEmptyCell;
    // Cells; negative to the left.
    int32_t mStepsCount = 0;
    // The brick's row, and its end cell that faces the move.
    int32_t Y = 0;
    int32_t X = 0;
  };

  // Every slide that can be made.
  static std::vector<BlockMovement> FindReadyToMovement(const BoardMatrix& matrix);
  // Whether a row is full once the bricks have fallen after it.
  static bool CheckTheMovement(BoardMatrix matrix, const BlockMovement& movement);
  // Any of those that complete a row, each as likely as the others.
  static std::optional<BlockMovement> FindSuggestedMovement(const BoardMatrix& matrix);

  void Prepare();
  // Shows or hides the hint.
  void ShowAnimation(bool isState);

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  bool HasShownAll() const { return mNumberOfCurrentSuggestion >= mMaxSuggestion; }

  int32_t mMaxSuggestion = 0;
  int32_t mNumberOfCurrentSuggestion = 0;
  // Waiting for the next turn.
  bool mIsReady = true;
  std::optional<BlockMovement> mFirstSuggestedMovement;
  Ref<BrickSuggestCtrl> mBlockInSuggestion;
};

// Decides when a hint is due.
class SuggestMoveHelper {
 public:
  // Called with true to show the hint, and with false to hide it.
  using F_ShowAnimationAction = Callback<bool>;

  static constexpr float mMaxTimeInterval = 20.f;
  static constexpr float probability = 1.f;

  static void SetFunctionForAnimation(F_ShowAnimationAction action);
  // Starts the wait.
  static void GetOn();
  // Ends it, and hides a hint that is showing.
  static void GetOff();
  static void UpdateSuggestion();
  static void CheckForShowingAnimation();

 private:
  // The hint's display: the board's MoveSuggester::ShowAnimation, which registers itself when it is made.
  static inline F_ShowAnimationAction mShowAnimationAction;
  static inline bool mIsOn = false;
  // The stopwatch: the game time at which the wait began.
  static inline double Chronometerome = 0.0;
};

}  // namespace zambro
