// The script host with an empty data folder and a save that has not been read.
#pragma once

#include <string>
#include <string_view>

#include "core/save/game_save.h"
#include "core/save/local_save.h"
#include "platform/device/files.h"
#include "support/script_test.h"
#include "support/temp_dir.h"

namespace zambro::test {

class SaveTest : public ScriptTest {
 protected:
  SaveTest() { Forget(); }

  // Leaves only the files, as a new process finds them.
  void Forget() {
    mSave = GameSave();
    LocalSave::mGameSave = nullptr;
    LocalSave::mArchiveIsLoaded = false;
  }

  void Relaunch() {
    Forget();
    LocalSave::LoadOnce();
  }

  static std::string PathOf(std::string_view name) { return GameSave::mConfigDir().append(name); }
  void Store(std::string_view name, std::string_view bytes) {
    mData.Write(std::string("cfg/").append(name), bytes);
  }
  // The damaged files kept in the configuration folder.
  static int KeptAside() {
    int kept = 0;
    for (const files::Entry& entry : files::List(PathOf(""))) kept += files::IsSetAside(entry.name) ? 1 : 0;
    return kept;
  }

  TempDataDir mData;
  GameSave& mSave = GameSave::GetInstance();
};

}  // namespace zambro::test
