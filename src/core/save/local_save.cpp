/*
 * Gives access to the one progress save, which LoadOnce reads before handing it out. An import
 * changes memory alone, and DoSyncGameProgress then updates what depends on it.
 */
#include "core/save/local_save.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "core/save/save_json.h"
#include "meta/rank/player_rank.h"
#include "platform/text/strings.h"
#include "puzzle/levels/level_manager.h"

namespace zambro {

GameSave& LocalSave::LoadOnce() {
  if (mGameSave == nullptr) {
    mGameSave = &GameSave::GetInstance();
    mGameSave->Read();
    mArchiveIsLoaded = true;
  }
  return *mGameSave;
}

void LocalSave::OnBeginScene() {
  LoadOnce();
  LevelManager::OnBeginScene();
}

bool LocalSave::ImportProgress(std::string_view json) {
  GameSave& save = LoadOnce();
  if (text::Trim(json).empty()) return false;
  try {
    // Both calls can throw, but the save is changed only if the whole text is accepted, so false
    // means that the progress is as it was.
    save.DeserializeOverwrite(ParseSaveJson(json));
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("Sync, Rezid Save error : {0}", error);
    return false;
  }
}

void LocalSave::DoSyncGameProgress() {
  if (mGameSave == nullptr) return;
  mArchiveIsLoaded = true;
  GameSave::BoostersList_OnGameStart();
  RankGainXPCtrl::GainXP_OnGameStart();
  LevelManager::TestSkin_OnGameStart();
}

void LocalSave::ClickToBlockGameSave(std::string value) {
  GameSave& save = LoadOnce();
  save.mSceneSave = std::move(value);
  // While a Guard is open this writes nothing; the last one to end saves.
  save.Flush();
}

}  // namespace zambro
