/*
 * Writes the record's score and level into the labels and moves the bar to match. The score rolls
 * under one tween id, which is killed before the score or its label is set anew, so that an old
 * roll cannot write over the new state. The score's label is handed in from outside, and until
 * then score writes are skipped; level and bar do not depend on it.
 */
#include "board_view/hud/board_header.h"

#include "board_view/hud/number_roll.h"
#include "core/app/game_app_logic.h"
#include "core/save/game_save.h"
#include "platform/serial/fields.h"
#include "platform/text/strings.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/scoring/score_manager.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

// From 1000 to 3000, a score of 1500 gives 500 / 2000 = 0.25. Without a current level the bar is
// empty.
float ShareOfLevel() {
  const auto& level = LevelManager::SingleInstance().mCurrentLevelItem;
  if (!level) return 0.f;
  const int64_t start = level->PreviousLevelUpScore;
  const int64_t span = level->TargetLevelUpScore - start;
  // Past the last level, whose target is also the previous one, there is nothing more to reach. Targets in
  // falling order still give a share, which the level-up that follows at once soon replaces.
  return span != 0
             ? static_cast<float>(GameSave::GetInstance().mCurrentScore - start) / static_cast<float>(span)
             : 1.f;
}

}  // namespace

void BoardProgressCtrl::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("PROGRESS", PROGRESS);
}

void BoardProgressCtrl::OnCreate() {
  StringIdForRoll = GameAppLogic::GenerateUniqueID();
  mGoalLevelNo = M5UIPrefs::FindCallText(Owner(), "STATUS/TEXT");
  mGoalMulText = M5UIPrefs::FindCallText(Owner(), "MULTI/TEXT");
  Prepare();
}

void BoardProgressCtrl::Prepare() { PrepareAt(GameSave::GetInstance().mCurrentLevel, 0); }

void BoardProgressCtrl::PrepareAt(int32_t level, int32_t score) {
  tween::Kill(StringIdForRoll);
  if (PROGRESS) PROGRESS->SetValue(0.f);
  if (mGoalScoreText) mGoalScoreText->SetText(ScoreManager::FormatScore(score));
  WriteLevel(level);
}

void BoardProgressCtrl::SetCurrentScoreCtrl(Ref<Label> GoalText) {
  // The running roll writes through a reference to the old label, so it must end before the label
  // is exchanged.
  tween::Kill(StringIdForRoll);
  mGoalScoreText = GoalText;
}

void BoardProgressCtrl::WriteCurrentScoreToGUI() {
  tween::Kill(StringIdForRoll);
  if (mGoalScoreText) {
    // The start is read back from the label, so a roll that was interrupted at "1,234" continues
    // from 1234. Text that does not parse counts as 0.
    const int32_t shown = text::ParseInt(text::ReplaceAll(mGoalScoreText->Text(), ",", "")).value_or(0);
    RollNumber(*mGoalScoreText, shown, GameSave::GetInstance().mCurrentScore, StringIdForRoll);
  }
  // The bar takes its new value at once, while the number is still rolling.
  LevelUpProgress();
}

void BoardProgressCtrl::WriteLevelUpToGUI() const {
  WriteLevel(GameSave::GetInstance().mCurrentLevel);
  LevelUpProgress();
}

void BoardProgressCtrl::LevelUpProgress() const {
  if (PROGRESS) PROGRESS->SetValue(ShareOfLevel());
}

void BoardProgressCtrl::WriteLevel(int32_t level) const {
  // The level is also the score factor: level 3 shows as "3" and "x3".
  const std::string text = std::to_string(level);
  if (mGoalLevelNo) mGoalLevelNo->SetText(text);
  if (mGoalMulText) mGoalMulText->SetText("x" + text);
}

}  // namespace zambro
