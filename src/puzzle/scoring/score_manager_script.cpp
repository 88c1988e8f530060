// The script module "ScoreManager", with which the scripts lead a present from its popup through an ad.
#include "meta/presents/present_manager.h"
#include "meta/presents/present_panel.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/scoring/score_manager.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

// Uses one of two routes. A showing panel credits its present itself; otherwise the pending payout
// starts, but only while a main puzzle with a present container exists. With neither, nothing is
// paid. The returned 0 is the number of results for the script.
int TOLUA_SetEarnedPresentBlockFrom(lua_State*) {
  const Ref<PresentAdPanel> panel = SlidePuzzle::GetPresentPanel();
  if (panel && panel->mIsShowing) {
    panel->AddPresentToPlayerBalance();
  } else if (SlidePuzzle::mainInstance && SlidePuzzle::mainInstance->PresentBlockContainer) {
    ScoreManager::PayPendingPresent();
  }
  return 0;
}

int TOLUA_PresentAdPopupPrepare(lua_State*) {
  ScoreManager::PresentAdPopupPrepare(Get<SceneObject>(1));
  return 0;
}

int TOLUA_PresentAdPauseCountDown(lua_State*) {
  const Ref<PresentAdPanel> panel = SlidePuzzle::GetPresentPanel();
  // PopPresentAdFromPopupToPresentPanel resumes the countdown that is paused here.
  if (panel && panel->mIsShowing) panel->PauseCountDown();
  return 0;
}

int TOLUA_PopPresentAdFromPopupToPresentPanel(lua_State*) {
  const Ref<PresentAdPanel> panel = SlidePuzzle::GetPresentPanel();
  if (!panel) return 0;
  // A showing panel just carries on counting, so calling this again does not send a second present
  // flying to it.
  if (panel->mIsShowing) {
    // The result is empty once the payout has begun, so a present that is being paid cannot also
    // fly to the panel.
    panel->ResumeCountDown();
  } else if (const std::optional<PresentObject> present = ScoreManager::GetUnclaimedPresent()) {
    ScoreManager::PopPresentGemAnimationFromPopupToPresentPanel(*present);
  }
  return 0;
}

int TOLUA_TrackVideoWatchForPresent(lua_State*) {
  PresentManager::TrackVideoWatchForPresent();
  return 0;
}

}  // namespace

// The strings are the names that scripts call, so changing one breaks the scripts that use it.
void ScoreManager::Register(lua_State*) {
  const auto scope = RgsM("ScoreManager");
  FunctionX("SetEarnedPresentBlockFrom", TOLUA_SetEarnedPresentBlockFrom);
  FunctionX("PresentAdPopupPrepare", TOLUA_PresentAdPopupPrepare);
  FunctionX("PresentAdPauseCountDown", TOLUA_PresentAdPauseCountDown);
  FunctionX("PopPresentAdFromPopupToPresentPanel", TOLUA_PopPresentAdFromPopupToPresentPanel);
  FunctionX("TrackVideoWatchForPresent", TOLUA_TrackVideoWatchForPresent);
}

}  // namespace zambro
