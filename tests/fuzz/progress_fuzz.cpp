// The progress file, plain or scrambled, as the first load of the save reads it: the newer copy first.

#include <filesystem>

#include "core/save/game_save.h"
#include "fuzz/fuzz_support.h"
#include "platform/device/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  const std::string& scratch = fuzz::Scratch();
  GameSave save;
  const std::string copy = fuzz::WriteScratch(
      std::filesystem::relative(save.mConfigTmpUri(), scratch).string(), fuzz::Bytes(data, size));
  save.Read();
  files::Remove(copy);
  return 0;
}
