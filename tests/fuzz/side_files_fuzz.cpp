// The three side files of the configuration folder, which hold object graphs in the MS-NRBF format. The first
// byte chooses the file; the rest are its bytes, read by the loader that a game start calls.

#include <array>
#include <filesystem>

#include "core/save/game_save.h"
#include "core/save/side_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  if (size == 0) return 0;
  constexpr std::array kFiles = {GameSave::kUserPrefFile, GameSave::kGameInProgressFile,
                                 GameSave::kBoosterFile};
  const std::string_view file = kFiles[data[0] % kFiles.size()];
  const std::string& scratch = fuzz::Scratch();
  const std::string folder = std::filesystem::relative(UJsonBaseC::mConfigDir(), scratch).string();
  fuzz::WriteScratch(folder + "/" + std::string(file), fuzz::Bytes(data + 1, size - 1));
  try {
    if (file == GameSave::kUserPrefFile) GameSave::GetUserPref();
    if (file == GameSave::kGameInProgressFile) GameSave::LoadGameInProgress();
    if (file == GameSave::kBoosterFile) GameSave::LoadGameBooster();
  } catch (const std::exception&) {
    // The game start that calls these logs what they throw.
  }
  DeleteSideFile(file);
  return 0;
}
