// The front of the progress save: its one load, its file's reader and writer, and the script module.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/serial/json.h"

struct lua_State;

namespace zambro {

class GameSave;
class UJsonBaseC;

class LocalSave {
 public:
  static constexpr std::string_view libName = "LocalSave";

  // Null until the save has been loaded.
  static inline GameSave* mGameSave = nullptr;
  static inline bool mArchiveIsLoaded = false;

  // Reads the save the first time. Whatever changes it comes through here, so that defaults never replace it.
  static GameSave& LoadOnce();
  static void OnBeginScene();
  // Takes all of a progress text, or nothing and gives false. It changes no file.
  static bool ImportProgress(std::string_view json);
  // Brings the boosters, the rank and the skin in line with progress that was imported.
  static void DoSyncGameProgress();
  // Stores the scripts' save and writes the progress file.
  static void ClickToBlockGameSave(std::string value);

  // One copy, plain or scrambled. Nothing when it is absent or, with a logged error, not JSON. Throws
  // FileError.
  static std::optional<Json> ReadJson(const std::string& path);
  // The main copy, then its twin. Throws FileError.
  static void SaveEncrypt2Text(const UJsonBaseC& object, std::string_view text);

  static void Register(lua_State* L);
};

}  // namespace zambro
