// The script module "LocalSave".
#include "core/save/game_save.h"
#include "core/save/local_save.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

// Hands the script's text argument on to LocalSave and returns no values to the script.
int TOLUA_DoGameSaveToJson(lua_State*) {
  LocalSave::ClickToBlockGameSave(Get<std::string>(1));
  return 0;
}

// Gives the script a single false when the scene text is empty, and otherwise two values, true and
// the text. An empty text thus counts as no save.
int TOLUA_GetQuillonSave(lua_State*) {
  const std::string& text = GameSave::GetInstance().mSceneSave;
  return text.empty() ? Put(false) : Put(true, text);
}

int TOLUA_GetUserBrickCount(lua_State*) { return Put(GameSave::GetInstance().mUserBrickCount); }
int TOLUA_GetCurrentScore(lua_State*) { return Put(GameSave::GetInstance().mCurrentScore); }
int TOLUA_GetUserHighScore(lua_State*) { return Put(GameSave::GetInstance().mUserHighScore); }

// Despite the name, true once the tutorial is behind the player.
int TOLUA_GetIsTutorial(lua_State*) {
  const std::optional<UserPref>& userPref = GameSave::GetInstance().mCurrentUserPref;
  // Missing preferences read as false, as if the tutorial were still to come.
  return Put(userPref && userPref->TutorialIsPlayed);
}

int TOLUA_TestGameInProgress(lua_State*) {
  // Looks at the game held in memory, not at its file.
  return Put(GameSave::GetInstance().mSavedGameInProgress.has_value());
}

int TOLUA_ClearGameInProgress(lua_State*) {
  // Drops the game in memory as well as its file, so TestGameInProgress gives false right after
  // it.
  GameSave::ResetGameInProgress();
  return 0;
}

// The bare JSON of the five values, without the digest and the scrambling that Save adds for the
// disk.
int TOLUA_GetUpLoadStream(lua_State*) { return Put(GameSave::GetInstance().Serialize()); }
int TOLUA_SyncLoadDataStream(lua_State*) { return Put(LocalSave::ImportProgress(Get<std::string>(1))); }

int TOLUA_ClickToSyncGameData(lua_State*) {
  LocalSave::DoSyncGameProgress();
  return 0;
}

int TOLUA_ClickToGameStart(lua_State*) {
  // The text must be in place before OnGameStart, because the booster stock takes its counts from
  // mSceneSave when the game starts.
  LocalSave::LoadOnce().mSceneSave = Get<std::string>(1);
  GameSave::OnGameStart();
  return 0;
}

}  // namespace

void LocalSave::Register(lua_State*) {
  // The scope needs its name: it then lives to the end of the function and spans the calls below,
  // where a temporary would end with this line.
  const auto scope = RgsM(libName);
  FunctionX("DoGameSaveToJson", TOLUA_DoGameSaveToJson);
  FunctionX("GetQuillonSave", TOLUA_GetQuillonSave);
  FunctionX("GetUserBrickCount", TOLUA_GetUserBrickCount);
  FunctionX("GetCurrentScore", TOLUA_GetCurrentScore);
  FunctionX("GetUserHighScore", TOLUA_GetUserHighScore);
  FunctionX("GetIsTutorial", TOLUA_GetIsTutorial);
  FunctionX("TestGameInProgress", TOLUA_TestGameInProgress);
  FunctionX("ClearGameInProgress", TOLUA_ClearGameInProgress);
  FunctionX("GetUpLoadStream", TOLUA_GetUpLoadStream);
  FunctionX("SyncLoadDataStream", TOLUA_SyncLoadDataStream);
  FunctionX("ClickToSyncGameData", TOLUA_ClickToSyncGameData);
  FunctionX("ClickToGameStart", TOLUA_ClickToGameStart);
}

}  // namespace zambro
