/*
 * Checks that preferences survive a restart, a failed read or write, a full disk and a damaged
 * file. The fixture gives the store a data folder of its own and captures the log; a test sets
 * values, lets Restart drop what is in memory, and reads back what reached the file. Under an
 * injected fault the values must stay readable, and the first Save after it ends must store them.
 */
#include "platform/device/preferences.h"

#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "support/engine_log_capture.h"
#include "support/file_fault.h"
#include "support/temp_dir.h"

namespace zambro {
namespace {

class Preferences : public testing::Test {
 protected:
  // A look into another data folder makes the store read its file again.
  static void Restart() {
    const test::TempDataDir other;
    EXPECT_FALSE(preferences::Has("name"));
  }

  test::TempDataDir mDir;
  test::EngineLogCapture mLog;
};

TEST_F(Preferences, OutlastARunWithTheirTypes) {
  preferences::SetString("name", "Zoë");
  preferences::SetInt("count", -3);
  preferences::SetFloat("volume", 1.f);
  preferences::SetInt("gone", 1);
  preferences::Remove("gone");
  Restart();
  EXPECT_EQ(preferences::GetString("name"), "Zoë");
  EXPECT_EQ(preferences::GetInt("count"), -3);
  EXPECT_EQ(preferences::GetFloat("volume"), 1.f);
  // The stored 1.f keeps its type, so asking for an int yields the default 9 and not 1.
  EXPECT_EQ(preferences::GetInt("volume", 9), 9);
  EXPECT_FALSE(preferences::Has("gone"));
}

TEST_F(Preferences, AFailedReadOrWriteLosesNothing) {
  preferences::SetString("name", "kept");
  int value = 0;
  for (const files::Operation failing : {files::Operation::Read, files::Operation::Rename}) {
    Restart();
    {
      // Restart has emptied the memory, so under the read fault the store cannot know of "name".
      // Save must fail rather than write a file that holds just "count", or "kept" would be lost.
      const test::FileFault fault(failing);
      preferences::SetInt("count", ++value);
      EXPECT_EQ(preferences::GetInt("count"), value);
      EXPECT_FALSE(preferences::Save());
      EXPECT_FALSE(mLog.TakeProblems().empty());
    }
    EXPECT_TRUE(preferences::Save());
    Restart();
    EXPECT_EQ(preferences::GetString("name"), "kept");
    EXPECT_EQ(preferences::GetInt("count"), value);
  }
}

// Each change tries the file again, and a full disk must not fill the log.
TEST_F(Preferences, AFullDiskIsLoggedOnceAndTheValuesHoldUntilItHasRoom) {
  {
    const test::FileFault full(files::Operation::Write, "", std::errc::no_space_on_device);
    for (int count = 1; count <= 3; ++count) preferences::SetInt("count", count);
    EXPECT_EQ(preferences::GetInt("count"), 3);
    EXPECT_FALSE(preferences::Save());
    // Three changes and one Save meet the full disk, yet a single line is logged.
    EXPECT_THAT(mLog.TakeProblems(), testing::ElementsAre(testing::HasSubstr("No space left on device")));
  }
  EXPECT_TRUE(preferences::Save());
  Restart();
  EXPECT_EQ(preferences::GetInt("count"), 3);
}

TEST_F(Preferences, ADamagedFileIsSetAside) {
  mDir.Write("preferences.json", "{\"name\":");
  // This change makes the store read the cut-off file, which is renamed with its bytes intact, not
  // overwritten.
  preferences::SetInt("count", 1);
  EXPECT_THAT(mLog.TakeProblems(),
              testing::ElementsAre(testing::HasSubstr(mDir / "preferences.json\" were damaged")));
  const std::vector<files::Entry> kept = files::List(mDir.Path());
  const auto aside =
      std::ranges::find_if(kept, [](const files::Entry& entry) { return files::IsSetAside(entry.name); });
  ASSERT_NE(aside, kept.end());
  EXPECT_THAT(aside->name, testing::StartsWith("preferences.json.damaged-"));
  EXPECT_EQ(files::Read(mDir / aside->name), "{\"name\":");
}

}  // namespace
}  // namespace zambro
