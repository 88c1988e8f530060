/*
 * Shows the game's pending present with a countdown and settles it as paid or forfeited. Preparing
 * the panel picks the sub-panel for the reward, and a separate call starts the clock, which
 * OnFrame runs down. Reaching the end forfeits the present, while the paying method hands it to
 * ScoreManager. Both ways meet in Close, which resets the clock and has the board hide the panel.
 */
#include "meta/presents/present_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "core/save/game_save.h"
#include "meta/presents/present_manager.h"
#include "platform/device/clock.h"
#include "platform/serial/fields.h"
#include "platform/widgets/label.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/scoring/score_manager.h"
#include "puzzle/sounds.h"
#include "services/audio/audio_manager.h"
#include "ui/frames/finders.h"

namespace zambro {

void PresentAdPanel::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("CountDownFrom", CountDownFrom);
  field("pnlGemPresent", pnlGemPresent);
  field("pnlBoosterBlowing", pnlBoosterBlowing);
  field("pnlBoosterCollector", pnlBoosterCollector);
  field("pnlBoosterWrench", pnlBoosterWrench);
}

void PresentAdPanel::OnCreate() {
  mCountDownText = M5UIPrefs::FindCallText(Owner(), "TEXT");
  mCountDownTextMiliSeconds = M5UIPrefs::FindCallText(Owner(), "TEXT/M");
  mGemPresentAmountText = M5UIPrefs::FindCallText(pnlGemPresent, "COUNT");
}

void PresentAdPanel::PresentAdBlockUiPrepare() const {
  const std::optional<PresentObject>& present = GameSave::GetInstance().mCurrentPresentObject;
  const bool isGems = present && present->PresentObjectType == PresentObjectType::Gem;
  // The booster stays empty for gems and when there is no present. An empty value equals none of
  // the types below, so all the booster panels are then hidden.
  const auto booster = present && !isGems ? present->BoosterType : std::nullopt;
  const auto show = [](Ref<SceneObject> panel, bool isShown) {
    if (panel) panel->SetActive(isShown);
  };
  show(pnlGemPresent, isGems);
  show(pnlBoosterBlowing, booster == BoosterTypeEnum::BlowingBrick);
  show(pnlBoosterCollector, booster == BoosterTypeEnum::CleanColor);
  show(pnlBoosterWrench, booster == BoosterTypeEnum::WrenchBoard);
  if (isGems && mGemPresentAmountText) mGemPresentAmountText->SetText(std::to_string(present->GemAmount));
}

void PresentAdPanel::CountDownPrepare() {
  mCountDownActive = true;
  mTimeLeft = CountDownFrom;
  WriteTime();
}

// Zeroing the time is what makes this final: ResumeCountDown restarts only with time left.
// PauseCountDown keeps the time and can be undone.
void PresentAdPanel::StopCountDown() {
  mTimeLeft = 0.f;
  mCountDownActive = false;
}

void PresentAdPanel::ResetPresentAdPanel() {
  // The fraction is fixed text, so this suits a CountDownFrom of whole seconds, such as 20.
  Write(fmt::to_string(CountDownFrom), ".0");
  StopCountDown();
}

void PresentAdPanel::OnFrame() {
  if (!mCountDownActive) return;
  mTimeLeft -= clocks::DeltaTime();
  if (mTimeLeft < 0.f) AddPresentToPiggyBank();
  // After a forfeit the time is already back at zero, so this shows 00.0 in place of a negative
  // time or of the full time that the reset has just written.
  WriteTime();
}

void PresentAdPanel::WriteTime() const {
  // Rounding to whole tenths before splitting keeps the two labels in step: 19.96 becomes 200
  // tenths and shows as 20.0, and 9.34 shows as 09.3.
  const int64_t tenths = std::llround(mTimeLeft * 10.0);
  Write(fmt::format("{:02}", tenths / 10), fmt::format(".{}", tenths % 10));
}

void PresentAdPanel::Write(std::string seconds, std::string tenths) const {
  if (mCountDownText) mCountDownText->SetText(std::move(seconds));
  if (mCountDownTextMiliSeconds) mCountDownTextMiliSeconds->SetText(std::move(tenths));
}

void PresentAdPanel::AddPresentToPlayerBalance() {
  ScoreManager::PayPendingPresent();
  Close();
}

// Despite the name, the present is cleared here and not credited. Saving at once keeps it from
// returning with the stored game, and the tracking call starts the wait for the next present
// although no ad was watched. With nothing unclaimed, the panel only closes.
void PresentAdPanel::AddPresentToPiggyBank() {
  if (ScoreManager::GetUnclaimedPresent()) {
    GameSave& save = GameSave::GetInstance();
    save.mCurrentPresentObject.reset();
    save.SaveGameProgress();
    AudioSourceMgr::PlaySound(sounds::kGem, AudioSourceMgr::PlayMode::Frame);
    PresentManager::TrackRewardAdWatchedTimePiggyBank();
  }
  Close();
}

void PresentAdPanel::Close() {
  ResetPresentAdPanel();
  SlidePuzzle::HidePresentAdBlockUi();
}

}  // namespace zambro
