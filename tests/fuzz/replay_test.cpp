// Runs the inputs of one fuzzing target through its entry point: the seeds made from the sample content, the
// hand-made ones, and the finds that once made it fail. Each must pass without a crash, a hang or a
// sanitizer's report.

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
  const fs::path kept(ZAMBRO_FUZZ_FOLDER);
  for (const fs::path& folder : {kept / "seeds" / ZAMBRO_FUZZ_TARGET, kept / "finds" / ZAMBRO_FUZZ_TARGET,
                                 fs::path(ZAMBRO_FUZZ_MADE_SEEDS) / ZAMBRO_FUZZ_TARGET}) {
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
  }
  std::ranges::sort(inputs);
  return inputs;
}

TEST(FuzzFinds, EveryKeptInputPasses) {
  const std::vector<fs::path> inputs = KeptInputs();
  ASSERT_FALSE(inputs.empty()) << "the target has no input to replay";
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    // A crash ends the process, so the name must be out before the run.
    std::cout << input.filename().string() << std::endl;
    const std::string bytes = files::Read(input);
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
  }
}

}  // namespace
}  // namespace zambro::test
