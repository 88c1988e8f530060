#include "services/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "core/app/game_global.h"
#include "core/app/scene_load.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/pending_work.h"
#include "platform/scene/scene_object.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/game_test.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

using enum AudioSourceMgr::PlayMode;

constexpr int32_t kSound = 538;

class Audio : public test::GameTest {
 protected:
  Audio() {
    Boot();
    RunUntil([] { return MBDataSoundList::Count() > 0; });
    AudioSourceMgr::Clear();
  }

  static Ref<AudioSource> AwaitPlaying(Ref<AudioSource> source) {
    RunUntil([source] { return source->IsPlaying(); });
    return source;
  }
};

TEST(AudioWithoutAManager, NothingPlaysAndNothingFails) {
  EXPECT_EQ(AudioSourceMgr::PlaySound("reward", 1, false, 0.f, Multiple), 0);
  EXPECT_EQ(AudioSourceMgr::PlayMusic("reward", 1, false), 0);
  AudioSourceMgr::StopSound(1, 0.f);
  AudioSourceMgr::StopMusic(1);
  AudioSourceMgr::UpdateMusicVolume();
  AudioSourceMgr::Clear();
}

TEST_F(Audio, EveryRowOfTheSoundTableHasAClip) {
  for (int i = 0; i < MBDataSoundList::Count(); ++i) {
    const std::string path = MBDataSoundList::Get(i)->path.Get();
    EXPECT_TRUE(PkgBundleMgr::Load<AudioClip>("Sounds/" + path)) << path;
  }
}

TEST_F(Audio, EachPolicyLetsASoundStartAgainAtItsTime) {
  const std::pair<AudioSourceMgr::PlayMode, float> cases[] = {
      {Multiple, 0.f}, {Frame, 0.f}, {Twice, 0.5f}, {Single, 1.f}};
  for (const auto& [mode, shareOfLength] : cases) {
    const uint32_t first = AudioSourceMgr::PlaySound(kSound, true, 0.f, mode);
    EXPECT_EQ(AudioSourceMgr::PlaySound(kSound, mode), mode == Frame ? 0 : first);
    const float length = AwaitPlaying(AudioSourceMgr::GetSound(first))->Clip()->Length();

    const float start = clocks::GameTime();
    RunUntil([mode = mode, first] { return AudioSourceMgr::PlaySound(kSound, mode) > first; });
    EXPECT_NEAR(clocks::GameTime() - start, length * shareOfLength, 0.02f);
    AudioSourceMgr::Clear();
    RunFrames();
  }
}

TEST_F(Audio, ASoundFadesInAndOutAndItsSourceIsUsedAgain) {
  const uint32_t handle = AudioSourceMgr::PlaySound(kSound, true, 0.5f, Multiple);
  const Ref<AudioSource> source = AwaitPlaying(AudioSourceMgr::GetSound(handle));
  RunFrames(15);
  EXPECT_NEAR(source->Volume(), 0.5f, 0.01f);
  AudioSourceMgr::StopSound(handle, 0.2f);
  RunFrames(6);
  EXPECT_NEAR(source->Volume(), 0.25f, 0.01f);
  RunFrames(7);
  EXPECT_FALSE(AudioSourceMgr::GetSound(handle));
  EXPECT_FALSE(source->Owner().IsActiveSelf());
}

TEST_F(Audio, WhatIsNoClipGivesItsSourceBack) {
  const uint32_t missing = AudioSourceMgr::PlaySound("missing", 1, false, 0.f, Multiple);
  const uint32_t picture = AudioSourceMgr::PlayMusic("not_a_sound", 2, true);
  ASSERT_TRUE(AudioSourceMgr::GetSound(missing) && AudioSourceMgr::GetMusic(picture));
  RunUntil([=] { return !AudioSourceMgr::GetSound(missing) && !AudioSourceMgr::GetMusic(picture); });
  EXPECT_EQ(AudioSourceMgr::PlaySound("missing", 1, false, 0.f, Multiple), 0);
  mLog.TakeProblems();
}

TEST_F(Audio, MusicWaitsWhileItIsSwitchedOffAndEndsWithTheScene) {
  GameGlobal::SetMusicEnable(false);
  AudioSourceMgr::StopMusic(AudioSourceMgr::PlayMusic("reward", 1, true));
  const uint32_t parked = AudioSourceMgr::PlayMusic("music_loop", 2, true);
  GameGlobal::SetMusicEnable(true);
  EXPECT_FALSE(AudioSourceMgr::GetMusic(parked));
  EXPECT_FALSE(AudioSourceMgr::GetMusic(parked + 2));
  const Ref<AudioSource> source = AwaitPlaying(AudioSourceMgr::GetMusic(parked + 1));
  EXPECT_EQ(source->Volume(), 0.66f);

  GameGlobal::SetMusicEnable(false);
  EXPECT_TRUE(source->IsMuted() && source->IsPlaying());
  SceneLoad::Load("plain", false);
  RunUntil([] { return !SceneLoad::mIsLoadScene; });
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ADestroyedSourceDoesNotKeepTheOthersFromBeingMuted) {
  const Ref<AudioSource> lost =
      AwaitPlaying(AudioSourceMgr::GetSound(AudioSourceMgr::PlaySound(kSound, Multiple)));
  const Ref<AudioSource> kept = AudioSourceMgr::GetSound(AudioSourceMgr::PlaySound(kSound, Multiple));
  lost->Owner().Destroy();
  RunFrames();
  GameGlobal::SetSoundEnable(false);
  EXPECT_TRUE(kept->IsMuted());
}

TEST_F(Audio, ScriptsPlayMuteAndStopMusicByIdOrByName) {
  const uint32_t before = AudioSourceMgr::PlayMusic("reward", 1, false);
  RunScript(R"(byId, byName = Venrik.Game_PlayMusic(101, true), Venrik.Game_PlayMusic("reward", 1, false)
               assert(Venrik.Game_PlayMusic(-1) == 0 and Venrik.Game_PlayMusic({}) == 0)
               Venrik.Game_SetMuteMusic(byId))");
  const Ref<AudioSource> byId = AudioSourceMgr::GetMusic(before + 1);
  const Ref<AudioSource> byName = AudioSourceMgr::GetMusic(before + 2);
  EXPECT_TRUE(byId->IsLooping() && byId->IsMuted());
  EXPECT_FALSE(byName->IsLooping() || byName->IsMuted());

  RunScript(R"(Venrik.Game_SetMuteMusic(byId, false)
               Venrik.Game_StopMusic(byName)
               Venrik.CONST.SetSwitchMusic(0)
               assert(Venrik.Game_PlayMusic(101, true) == 0)
               Venrik.CONST.SetSwitchMusic(1))");
  EXPECT_FALSE(byId->IsMuted());
  EXPECT_FALSE(AudioSourceMgr::GetMusic(before + 2));
}

TEST_F(Audio, WhenTheDeviceCannotBeOpenedSoundsStillStartAndEnd) {
  setenv("SDL_AUDIODRIVER", "missing", 1);
  ASSERT_FALSE(audio::OpenDevice());
  const uint32_t handle = AudioSourceMgr::PlaySound(kSound, Single);
  AwaitPlaying(AudioSourceMgr::GetSound(handle));
  RunUntil([handle] { return !AudioSourceMgr::GetSound(handle); });
}

TEST_F(Audio, AScriptsSoundReachesTheMixersOutput) {
  const std::string output = mDataDir / "mixed.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  ASSERT_TRUE(audio::OpenDevice());
  const auto isAudible = [&output] {
    return files::Read(output).find_first_not_of('\0') != std::string::npos;
  };
  const PendingWork realTime;

  RunScript("Venrik.Game_SetSoundEnable(false) assert(Venrik.Game_PlaySound(538) == 0)");
  RunUntil([&output] { return files::Size(output) > 0; });
  EXPECT_FALSE(isAudible());
  RunScript(
      "Venrik.Game_SetSoundEnable(true) assert(Venrik.Game_PlaySound(538) > 0 and Venrik.Game_PlaySound({}) "
      "== 0)");
  RunUntil(isAudible);
}

}  // namespace
}  // namespace zambro
