/*
 * Drives the music, sound and voice settings through GameGlobal and the JsonGameConfig singleton,
 * with their file in a temporary data folder. The tests follow a setting from the stored JSON into
 * memory and back into a fully rewritten file, then cover unusable content and postponed saving.
 */
#include "core/save/audio_settings.h"

#include <gmock/gmock.h>

#include "core/app/game_global.h"
#include "platform/device/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zambro {
namespace {

class AudioSettings : public ::testing::Test {
 protected:
  test::TempDataDir mData;
  test::LogCapture mLog;
  // Being a reference, it lets the assignment of a fresh JsonGameConfig below reset the singleton
  // itself, not a copy.
  JsonGameConfig& mSettings = JsonGameConfig::GetInstance();
};

TEST_F(AudioSettings, ChangesCountOnlyOnceTheyAreReadAndRewriteTheWholeFile) {
  mData.Write("cfg/JsonGameConfig.db", R"({"mEnableVoice": false, "other": 1})");
  GameGlobal::SetMusicVolume(0.5f);
  // The 0.5 set before the first scene is not kept, and the getter answers 1 rather than the
  // default 0.66.
  EXPECT_EQ(GameGlobal::GetMusicVolume(), 1.f);

  GameGlobal::OnBeginScene();
  EXPECT_EQ(GameGlobal::GetMusicVolume(), 0.66f);
  GameGlobal::SetMusicVolume(0.129f);
  GameGlobal::SetSoundVolume(std::nanf(""));
  GameGlobal::SetVoiceVolume(1e30f);
  // Volumes are kept as whole hundredths, cut rather than rounded: 0.129 becomes 12. NaN becomes 0
  // and 1e30 stops at the largest 32-bit integer. The unknown member "other" is dropped.
  EXPECT_EQ(files::Read(mSettings.mConfigUri()),
            R"({"mEnableMusic":true,"mEnableSound":true,"mEnableVoice":false,)"
            R"("mMusicVolume":12,"mSoundVolume":0,"mVoiceVolume":2147483647})");
}

// A cut, a wrong type or another file's bytes: the defaults stand, the log names the file, and the file is
// kept aside rather than replaced by the next change.
TEST_F(AudioSettings, ADamagedFileLeavesTheDefaultsAndIsKeptAside) {
  for (const std::string_view damage :
       {"{oops", R"({"mEnableMusic":true,"mMusicVolume":"loud"})", R"({"disk":"sound"})", "[1]"}) {
    mData.Write("cfg/JsonGameConfig.db", damage);
    // Without this reset, 66 could be left over from the previous round.
    mSettings = JsonGameConfig();
    mSettings.Read();
    EXPECT_EQ(mSettings.mMusicVolume, 66) << damage;
    EXPECT_THAT(mLog.TakeProblems(), ::testing::ElementsAre(::testing::AllOf(
                                         ::testing::StartsWith("UJsonBaseC error : "),
                                         ::testing::HasSubstr(mSettings.mConfigUri() + "\" is damaged"))))
        << damage;
    EXPECT_FALSE(files::Exists(mSettings.mConfigUri())) << damage;
  }
  EXPECT_EQ(std::ranges::count_if(files::List(mData / "cfg"),
                                  [](const files::Entry& entry) { return files::IsSetAside(entry.name); }),
            4);
}

TEST_F(AudioSettings, AGuardPutsOffSavingUntilItEnds) {
  {
    const auto guard = mSettings.guard();
    mSettings.Flush();
    EXPECT_FALSE(files::Exists(mSettings.mConfigUri()));
  }
  EXPECT_TRUE(files::Exists(mSettings.mConfigUri()));
}

}  // namespace
}  // namespace zambro
