// Above the board: the level, its score factor, the rolling score and the bar towards the next level.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace zambro {

class Label;
class ProgressBar;

class BoardProgressCtrl final : public Component {
  ZAMBRO_TYPE(BoardProgressCtrl, Component)

 public:
  // For a new game.
  void Prepare();
  // For a game that starts at that level and score, before its level has been read: the level that the record
  // holds may still be the last game's, or 1 where a saved game is about to be resumed. A resumed game's
  // score then shows as it stands, rather than counting up from 0 as if it were being won again.
  void PrepareAt(int32_t level, int32_t score);
  // The score's label belongs to the skin's character, and changes with the skin.
  void SetCurrentScoreCtrl(Ref<Label> GoalText);
  void WriteCurrentScoreToGUI();
  void WriteLevelUpToGUI() const;
  void LevelUpProgress() const;

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;

  void WriteLevel(int32_t level) const;

  Ref<Label> mGoalScoreText;
  Ref<Label> mGoalMulText;
  Ref<Label> mGoalLevelNo;
  Ref<ProgressBar> PROGRESS;
  std::string StringIdForRoll;
};

}  // namespace zambro
