// Runs the kept inputs of one fuzzing target through its entry point: the hand-made seeds, and the finds that
// once made it fail. Each must pass without a crash, a hang or a sanitizer's report.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zambro::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> KeptInputs() {
  std::vector<fs::path> inputs;
  for (const char* kind : {"seeds", "finds"}) {
    const fs::path folder = fs::path(ZAMBRO_FUZZ_FOLDER) / kind / ZAMBRO_FUZZ_TARGET;
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
  }
  std::ranges::sort(inputs);
  return inputs;
}

TEST(FuzzFinds, EveryKeptInputPasses) {
  for (const fs::path& input : KeptInputs()) {
    SCOPED_TRACE(input.filename().string());
    // A crash ends the process, so the name must be out before the run.
    std::cout << input.filename().string() << std::endl;
    const std::string bytes = files::Read(input);
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
  }
}

}  // namespace
}  // namespace zambro::test
