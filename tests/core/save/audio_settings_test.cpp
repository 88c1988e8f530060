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
  JsonGameConfig& mSettings = JsonGameConfig::GetInstance();
};

TEST_F(AudioSettings, ChangesCountOnlyOnceTheyAreReadAndRewriteTheWholeFile) {
  mData.Write("cfg/JsonGameConfig.db", R"({"mEnableVoice": false, "other": 1})");
  GameGlobal::SetMusicVolume(0.5f);
  EXPECT_EQ(GameGlobal::GetMusicVolume(), 1.f);

  GameGlobal::OnBeginScene();
  EXPECT_EQ(GameGlobal::GetMusicVolume(), 0.66f);
  GameGlobal::SetMusicVolume(0.129f);
  GameGlobal::SetSoundVolume(std::nanf(""));
  GameGlobal::SetVoiceVolume(1e30f);
  EXPECT_EQ(files::Read(mSettings.mConfigUri()),
            R"({"mEnableMusic":true,"mEnableSound":true,"mEnableVoice":false,)"
            R"("mMusicVolume":12,"mSoundVolume":0,"mVoiceVolume":2147483647})");
}

TEST_F(AudioSettings, AFileThatIsNoJsonLeavesTheDefaults) {
  mData.Write("cfg/JsonGameConfig.db", "{oops");
  EXPECT_EQ(GameGlobal::LoadConfig().mMusicVolume, 66);
  EXPECT_THAT(mLog.TakeProblems(), ::testing::ElementsAre(::testing::StartsWith("UJsonBaseC error : ")));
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
