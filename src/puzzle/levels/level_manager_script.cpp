// The script module "LevelManager", with which the scripts start, pause, revive and leave a game.
#include "board_view/goals/revival_summary.h"
#include "board_view/queue/animation_queue.h"
#include "board_view/scenery/stage_scenery.h"
#include "board_view/skins/skin_manager.h"
#include "core/save/game_save.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/hints/move_suggester.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/script_arguments.h"
#include "scripting/script_api.h"
#include "services/script_api/constants.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

// Passes the stored skin name to both the skin manager and the puzzle, so the name has to be set
// before the call.
void ApplySkin() {
  SlideSkinManager::SwitchSkin(LevelManager::ChessSkinClassic);
  SlidePuzzle::SwitchChessSkin(LevelManager::ChessSkinClassic);
}

int TOLUA_ClickToLoadLevel(lua_State*) {
  // The level state is reset even when there is no board. With a board, the skin is switched
  // before the level loads.
  LevelManager::SingleInstance().ResetLevelScene();
  if (!SlidePuzzle::mainInstance) return 0;
  ApplySkin();
  SlidePuzzle::mainInstance->LoadLevel();
  return 0;
}

int TOLUA_ShowGameStartFirstText(lua_State*) {
  if (SlidePuzzle::mainInstance) SlidePuzzle::mainInstance->ShowGameStartFirstText();
  return 0;
}

int TOLUA_SwitchSkin(lua_State*) {
  const std::string_view other =
      LevelManager::GetIsClassic() ? LevelManager::kHordeSkin : LevelManager::kLeagueSkin;
  // The argument is optional, and without one, or with nil, the call toggles. While LeagueSkin is
  // active, no argument selects HordeSkin, and the argument "LeagueSkin" changes nothing.
  std::string name = IsArg(1) && !IsNil(1) ? Get<std::string>(1) : std::string(other);
  if (name == LevelManager::ChessSkinClassic) return 0;
  // ApplySkin reads this field, so it must be stored first.
  LevelManager::ChessSkinClassic = std::move(name);
  ApplySkin();
  return 0;
}

int TOLUA_CacheSkin(lua_State*) {
  if (SlidePuzzle::mainInstance) SlidePuzzle::mainInstance->CacheSkin();
  SlidePuzzle::ResetPresentAdBlockUi();
  // The counter can stay as it is, because no index is below a size of 0. The level offers no more
  // template rows until NextVirtualRowPrepare fills the list and rewinds the counter.
  LevelManager::SingleInstance().mNextVirtualRowList.clear();
  return 0;
}

int TOLUA_StopSuggester(lua_State*) {
  SuggestMoveHelper::GetOff();
  return 0;
}

int TOLUA_RevivalAndContinue(lua_State*) {
  // The result is cleared first, so GetIsLevelOver is already false when the puzzle continues.
  LevelManager::SingleInstance().mIsLevelOver.reset();
  SlidePuzzle::RevivalAndContinueGame();
  return 0;
}

int TOLUA_PauseGame(lua_State*) {
  // True pauses the game and false resumes it.
  if (Get<bool>(1)) {
    SlidePuzzle::PauseGame();
  } else {
    SlidePuzzle::UnPauseGame();
  }
  return 0;
}

int TOLUA_RestartGame(lua_State*) {
  LevelManager::SingleInstance().ResetLevelScene();
  // Unlike LoadLevel, a restart also resets the saved game in progress. It does so before the
  // level loads, and it does not apply the skin again.
  GameSave::ResetGameInProgress();
  if (SlidePuzzle::mainInstance) SlidePuzzle::mainInstance->LoadLevel();
  return 0;
}

int TOLUA_GetCollectIdForGoal(lua_State*) {
  const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard();
  // Without a goals board the script gets 0.
  return Put(goals ? goals->CollectIdForGoal : 0);
}

int TOLUA_ResetCollectGoal(lua_State*) {
  if (const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard()) goals->ResetGoalUisList();
  return 0;
}

int TOLUA_ShowGameOverFull(lua_State*) {
  if (SlidePuzzle::mainInstance) SlidePuzzle::mainInstance->ShowGameOverFull();
  return 0;
}

int TOLUA_UpdateBoardCss(lua_State*) {
  // Argument 1 has to lead to the component and argument 2 is the number passed on. If the
  // component is not found, the call does nothing and argument 2 is not read.
  if (const auto scenery = GetComponentOfArgument<GlueStageCtrl>(1)) scenery->UpdateCss(Get<int32_t>(2));
  return 0;
}

int TOLUA_GoalForRevival(lua_State*) {
  if (const auto summary = GetComponentOfArgument<GoalInfoRevival>(1)) summary->Prepare();
  return 0;
}

int TOLUA_UpdateSkinButton(lua_State*) {
  if (const auto picture = GetComponentOfArgument<NGUILazyTexture>(1)) {
    // The picture follows the skin at the moment of the call, and any name other than LeagueSkin
    // gives the second one.
    picture->SetFileUri(LevelManager::GetIsClassic() ? "png/Icon/CharUI-Skin-LM" : "png/Icon/CharUI-Skin-BL");
  }
  return 0;
}

int TOLUA_WriteGameStartCount(lua_State*) {
  GameSave::WriteGameStartCounter();
  return 0;
}

int TOLUA_GetIsRecordingState(lua_State*) {
  // Both conditions must hold. ClickToRecording sets only the second, so after it was called with
  // true this can still be false.
  return Put(LuaToVenrik::GetIsRecording() && GameSave::GetInstance().mHandRecordingMode);
}

int TOLUA_ClickToRecording(lua_State*) {
  // This switches the list that GetNextVirtualRowArray reads from its next call on. Neither
  // counter is rewound, so each list goes on where it stopped.
  GameSave::GetInstance().mHandRecordingMode = Get<bool>(1);
  return 0;
}

}  // namespace

void LevelManager::Register(lua_State*) {
  const auto scope = RgsM("LevelManager");
  // Scripts see the name in quotes, which can differ from the function's own, as it does here.
  FunctionX("LoadLevel", TOLUA_ClickToLoadLevel);
  FunctionX("ShowGameStartFirstText", TOLUA_ShowGameStartFirstText);
  FunctionX("SwitchSkin", TOLUA_SwitchSkin);
  FunctionX("CacheSkin", TOLUA_CacheSkin);
  FunctionX("StopSuggester", TOLUA_StopSuggester);
  FunctionX("RevivalAndContinue", TOLUA_RevivalAndContinue);
  FunctionX("PauseGame", TOLUA_PauseGame);
  FunctionX("RestartGame", TOLUA_RestartGame);
  FunctionX("GetCollectIdForGoal", TOLUA_GetCollectIdForGoal);
  FunctionX("ResetCollectGoal", TOLUA_ResetCollectGoal);
  FunctionX("ShowGameOverFull", TOLUA_ShowGameOverFull);
  FunctionX("UpdateBoardCss", TOLUA_UpdateBoardCss);
  FunctionX("GoalForRevival", TOLUA_GoalForRevival);
  FunctionX("UpdateSkinButton", TOLUA_UpdateSkinButton);
  // Static getters without arguments are bound directly and need no wrapper above.
  FunctionX("GetSkinIsClassic", Getter<GetIsClassic>);
  FunctionX("GetAnimationInProgress", Getter<AnimationItemManager::GetIsAnimationInProgress>);
  FunctionX("WriteGameStartCount", TOLUA_WriteGameStartCount);
  FunctionX("GetIsRecordingState", TOLUA_GetIsRecordingState);
  FunctionX("ClickToRecording", TOLUA_ClickToRecording);
}

}  // namespace zambro
