// The board as a component: its life, and the objects of its scene that others reach through it.
#include "board_view/boosters/booster_show.h"
#include "board_view/bricks/touch_controller.h"
#include "board_view/hud/board_fit.h"
#include "board_view/hud/board_header.h"
#include "board_view/hud/brick_count_pop.h"
#include "board_view/scenery/mage.h"
#include "board_view/scenery/stage_scenery.h"
#include "meta/presents/present_panel.h"
#include "meta/tribes/tribe_helper.h"
#include "platform/serial/fields.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/hints/move_suggester.h"
#include "puzzle/scoring/score_manager.h"
#include "ui/frames/finders.h"
#include "ui/input/touch_input_provider.h"

namespace zambro {
namespace {

// In the world, for flights without a board.
const Vec3 kFallbackPresentPosition{1.f, 0.64f, -2.f};
const Vec3 kFallbackCentrePosition{0.f, 0.012f, -5.f};
const Vec3 kFallbackDiamondPosition{0.75f, 1.028f, -5.f};

constexpr float kPresentPanelHiddenX = 192.f;
constexpr float kPresentPanelSlideSeconds = 0.2f;

Ref<SceneObject> ObjectOfBoard(Ref<SceneObject> SlidePuzzle::* field, std::string_view path = {}) {
  return SlidePuzzle::mainInstance ? M5UIPrefs::GO_FindCall_X((*SlidePuzzle::mainInstance).*field, path)
                                   : nullptr;
}

Vec3 PositionOr(Ref<SceneObject> object, Vec3 fallback) {
  return object ? object->GetTransform().Position() : fallback;
}

template <class T>
void FindOn(Ref<SceneObject> object, Ref<T>& component) {
  component = object ? object->GetComponent<T>() : nullptr;
}

void SlidePresentPanel(bool isShowing) {
  const Ref<PresentAdPanel> panel = SlidePuzzle::GetPresentPanel();
  if (!panel) return;
  panel->mIsShowing = isShowing;
  if (!panel->Owner().IsActiveInHierarchy()) return;
  tween::Kill(panel->GetTransform());
  tween::LocalMove(panel->GetTransform(), Axis::X, isShowing ? 0.f : kPresentPanelHiddenX,
                   kPresentPanelSlideSeconds)
      .SetEase(Ease::InBack);
}

}  // namespace

void SlidePuzzle::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("TextGameOverNote", TextGameOverNote);
  field("TextGameStartFirst", TextGameStartFirst);
  field("TextDiamond", TextDiamond);
  field("PresentBlockContainer", PresentBlockContainer);
  field("BrickGrid", BrickGrid);
  field("BrickHighlighter", BrickHighlighter);
  field("RisingPointCtrl", RisingPointCtrl);
  field("BoardBooster", BoardBooster);
  field("EffectParentCtrl", EffectParentCtrl);
  field("RisingMultiplier", RisingMultiplier);
  field("BoardCenter", BoardCenter);
  field("BoardCssCtrl", BoardCssCtrl);
  field("BoardFillCtrl", BoardFillCtrl);
  field("BoardTopCtrl", BoardTopCtrl);
  field("EmotionCtrl", EmotionCtrl);
  field("GoalsCtrl", GoalsCtrl);
  field("BestScoreCtrl", BestScoreCtrl);
  field("BrickCountCtrl", BrickCountCtrl);
  field("mMonsterSkin", mMonsterSkin);
}

void SlidePuzzle::OnCreate() {
  mainInstance = this;
  Prepare();
  TouchControlPrepare();
}

void SlidePuzzle::Prepare() {
  FindOn(Owner(), mMoveSuggesterCtrl);
  FindOn(PresentBlockContainer, mPresentAdBlockUi);
  FindOn(BoardCssCtrl, mBoardCssColor);
  FindOn(BoardFillCtrl, mBoardFill);
  FindOn(EmotionCtrl, mSabraEmotionCtrl);
  FindOn(GoalsCtrl, mGoalsBoard);
  FindOn(BrickCountCtrl, mPopBrickCountCtrl);
  FindOn(BoardTopCtrl, mLevelScoreCtrl);
  mBestTitleText = M5UIPrefs::FindCallText(BestScoreCtrl, "BEST");
  mBestScoreText = M5UIPrefs::FindCallText(BestScoreCtrl, "TEXT");
}

void SlidePuzzle::OnDestroy() {
  TouchInputProvider::UnregisterTouch(mTouchCtrl.get());
  mTouchCtrl.reset();
  if (mainInstance.Get() != this) return;  // The next scene's board has already taken over.
  KeepWhatTheGameHasDone();
  mainInstance = nullptr;
  CancelEverything();
}

// As the app goes, the scripts and the saves are still there to take what the board still owes; by the time
// the board is destroyed they may not be.
void SlidePuzzle::OnQuit() {
  if (mainInstance.Get() != this) return;
  AnnounceGoalsInFlight();
  KeepWhatTheGameHasDone();
}

// The board goes: a booster's show that has changed the board ends, the game is written as its settle would
// have left it, and what still flies to the player is paid, for the counters go with the board, and the app
// may go before it would land. A second call finds nothing left to do.
void SlidePuzzle::KeepWhatTheGameHasDone() {
  AnimationItemBooster::EndShowThatChangedBoard();
  SaveUnsettledGame();
  ScoreManager::PayFlightsInAir();
}

// Goal items still flying never land once the board's effects go back to their pool, as the board is left or
// its game is started again, or once the app goes. When they were the last that the goals wanted, their
// arrival would have announced the goals reached; the game has already counted them, and a game taken up or
// started again takes a new goal set. So the goals are announced now, and their reward is not lost.
void SlidePuzzle::AnnounceGoalsInFlight() const {
  if (mGoalsBoard) mGoalsBoard->AnnounceRewardInFlight();
}

void SlidePuzzle::HandBackEffects() {
  AnnounceGoalsInFlight();
  TribeCtrlHelper::EffectCacheByNode(EffectParentCtrl);
}

Ref<SceneObject> SlidePuzzle::GetBoardFillRef() { return ObjectOfBoard(&SlidePuzzle::BoardFillCtrl, "Ref"); }

float SlidePuzzle::GetBoardFillScale() {
  return mainInstance && mainInstance->mBoardFill ? mainInstance->mBoardFill->CurrentScale : 1.f;
}

Ref<SceneObject> SlidePuzzle::GetBrickHighlighterCtrl() {
  return ObjectOfBoard(&SlidePuzzle::BrickHighlighter);
}

Ref<SceneObject> SlidePuzzle::GetBoosterTransform(std::string_view name) {
  return ObjectOfBoard(&SlidePuzzle::BoardBooster, name);
}

Ref<SceneObject> SlidePuzzle::GetRisingPointCtrl() { return ObjectOfBoard(&SlidePuzzle::RisingPointCtrl); }

Ref<SceneObject> SlidePuzzle::GetEffectParentCtrl() { return ObjectOfBoard(&SlidePuzzle::EffectParentCtrl); }

Ref<GoalManager> SlidePuzzle::GetGoalsBoard() { return mainInstance ? mainInstance->mGoalsBoard : nullptr; }

Vec3 SlidePuzzle::GetPresentAdPosition() {
  const Vec3 counter = PositionOr(ObjectOfBoard(&SlidePuzzle::TextDiamond), kFallbackPresentPosition);
  return PositionOr(ObjectOfBoard(&SlidePuzzle::TextDiamond, "1P"), counter);
}

Vec3 SlidePuzzle::GetBoardCenterAdPosition() {
  return PositionOr(ObjectOfBoard(&SlidePuzzle::BoardCenter), kFallbackCentrePosition);
}

Vec3 SlidePuzzle::GetDiamondAdPosition() {
  return PositionOr(ObjectOfBoard(&SlidePuzzle::TextDiamond, "Gold"), kFallbackDiamondPosition);
}

void SlidePuzzle::PresentAdBlockUiPrepare() {
  if (const Ref<PresentAdPanel> panel = GetPresentPanel()) panel->PresentAdBlockUiPrepare();
}

void SlidePuzzle::PresentAdBlockUiCountDown() {
  if (const Ref<PresentAdPanel> panel = GetPresentPanel()) panel->CountDownPrepare();
}

void SlidePuzzle::ShowPresentAdBlockUi() { SlidePresentPanel(true); }

void SlidePuzzle::HidePresentAdBlockUi() { SlidePresentPanel(false); }

void SlidePuzzle::ResetPresentAdBlockUi() {
  const Ref<PresentAdPanel> panel = GetPresentPanel();
  if (!panel) return;
  panel->ResetPresentAdPanel();
  panel->mIsShowing = false;
  Transform& transform = panel->GetTransform();
  tween::Kill(transform);
  const Vec3 position = transform.LocalPosition();
  transform.SetLocalPosition({kPresentPanelHiddenX, position.y, position.z});
}

void SlidePuzzle::PlayEmotion(std::string_view name, float waitSeconds) const {
  if (mSabraEmotionCtrl) mSabraEmotionCtrl->PlayEmotion(std::string(name), false, waitSeconds);
}

void SlidePuzzle::PlayEmotionBlink() {
  if (mainInstance) mainInstance->PlayEmotion("standby", kEmotionSeconds);
}

void SlidePuzzle::PlayEmotionWon() {
  if (mainInstance) mainInstance->PlayEmotion("win", kEmotionSeconds);
}

}  // namespace zambro
