// The script module "TutorialManager".
#include "board_view/hud/tutorial_curtains.h"
#include "core/save/game_save.h"
#include "meta/tribes/tribe_helper.h"
#include "platform/text/format.h"
#include "puzzle/script_arguments.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "scripting/script_api.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

// For building "Hut" and part "Pivot" the path is "ScrollView/ScrollObject/Hut/Pivot", looked up
// from the object tagged "Tribe". RadarAddToBuild allows for there being no such part.
Ref<SceneObject> FindBuildingPart(std::string_view building, std::string_view part) {
  const std::string path = Format("ScrollView/ScrollObject/{0}/{1}", building, part);
  return M5UIPrefs::GO_FindCall_X(scene::FindWithTag("Tribe"), path);
}

int TOLUA_ShowCurtain(lua_State*) {
  const auto curtain = GetComponentOfArgument<CurtainEndCtrl>(1);
  // Without a curtain the pointers are not shown either.
  if (!curtain) return 0;
  curtain->ShowCurtainTop();
  // The curtain's object becomes the finger's parent, while the shadow and the arrow go under the
  // board's effect parent.
  TutorialManager::ShowTutorialAnimation(curtain->Owner());
  return 0;
}

int TOLUA_SetCurtainVirtualBrick(lua_State*) {
  if (const auto curtain = GetComponentOfArgument<CurtainEndCtrl>(1)) {
    curtain->ShowCurtainVirtualBrick(Get<SceneObject>(2));
  }
  return 0;
}

// Does more than put the pointers away: it also makes the bricks draggable, leaves tutorial mode
// and stores that the tutorial was played.
int TOLUA_CacheTutorial(lua_State*) {
  TutorialManager::EndTutorialLogically();
  return 0;
}

int TOLUA_CurtainFull(lua_State*) {
  // A script may leave out the second argument, which then counts as false.
  if (const auto curtain = GetComponentOfArgument<CurtainEndCtrl>(1))
    curtain->CurtainTopClose(GetOr(2, false));
  return 0;
}

int TOLUA_RadarAddToBuild(lua_State*) {
  // The arrow comes first and the building's name second. If the pivot is not found, the arrow is
  // left as it was.
  if (const Ref<SceneObject> pivot = FindBuildingPart(Get<std::string>(2), "Pivot")) {
    TutorialManager::TribeRadarAnimation(Get<SceneObject>(1), pivot->GetTransform().Position());
  }
  return 0;
}

int TOLUA_RadarAddToUpgrade(lua_State*) {
  // Here the target comes first and the arrow second, so the arrow's place differs from
  // RadarAddToBuild.
  const Ref<SceneObject> target = Get<SceneObject>(1);
  const Ref<SceneObject> arrow = Get<SceneObject>(2);
  if (!target || !arrow) return 0;
  TutorialManager::TribeRadarAnimation(arrow, target->GetTransform().Position());
  // Set only once both objects are known to exist, so a failed call does not enter tutorial mode.
  // EndTutorialLogically clears it.
  GameSave::GetInstance().mTutorialMode = true;
  return 0;
}

// The tutorial's click on a building.
int TOLUA_BuildTutorial(lua_State*) {
  TribeCtrlHelper::Event_OnTribeUpgrade(FindBuildingPart(Get<std::string>(1), "Holder"));
  return 0;
}

int TOLUA_TestForTutorial(lua_State*) {
  GameSave::TestForTutorial();
  return 0;
}

int TOLUA_GetTribeIsPlayed(lua_State*) {
  const std::optional<UserPref>& userPref = GameSave::GetInstance().mCurrentUserPref;
  // Without preferences there is no result at all, which a script reads as nil, so it can tell
  // "unknown" from false.
  return userPref ? Put(userPref->TribeTutoIsPlayed) : 0;
}

int TOLUA_WriteTribeIsPlayed(lua_State*) {
  std::optional<UserPref>& userPref = GameSave::GetInstance().mCurrentUserPref;
  if (!userPref) return 0;
  // The flag is changed in memory first, because the whole preference record is then saved at
  // once.
  userPref->TribeTutoIsPlayed = Get<bool>(1);
  GameSave::SaveUserPref(*userPref);
  return 0;
}

}  // namespace

// Scripts find the functions by these strings, which must stay in step with the calls in the
// scripts.
void TutorialManager::Register(lua_State*) {
  const auto scope = RgsM("TutorialManager");
  FunctionX("ShowCurtain", TOLUA_ShowCurtain);
  FunctionX("SetCurtainVirtualBrick", TOLUA_SetCurtainVirtualBrick);
  FunctionX("CacheTutorial", TOLUA_CacheTutorial);
  FunctionX("CurtainFull", TOLUA_CurtainFull);
  FunctionX("RadarAddToBuild", TOLUA_RadarAddToBuild);
  FunctionX("RadarAddToUpgrade", TOLUA_RadarAddToUpgrade);
  FunctionX("BuildTutorial", TOLUA_BuildTutorial);
  FunctionX("TestForTutorial", TOLUA_TestForTutorial);
  FunctionX("GetTribeIsPlayed", TOLUA_GetTribeIsPlayed);
  FunctionX("WriteTribeIsPlayed", TOLUA_WriteTribeIsPlayed);
}

}  // namespace zambro
