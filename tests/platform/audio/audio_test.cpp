/*
 * Checks the length a clip reads from its WAV or Ogg headers, and how a source plays with and
 * without an audio device. Without one, playing follows the game time that the tests run; with
 * one, the device ends a sound in real time.
 */
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "support/engine_test.h"
#include "support/silent_sound.h"

namespace zambro::test {
namespace {

// Builds a page with a single segment, so the packet must stay below 255 bytes. The sample
// position goes in at byte 6, lowest byte first.
std::string OggPage(uint64_t samples, const std::string& packet) {
  std::string page = "OggS" + std::string(22, '\0') + '\1' + static_cast<char>(packet.size()) + packet;
  for (int i = 0; i < 8; ++i) page[6 + i] = static_cast<char>(samples >> (8 * i));
  return page;
}

class AudioTest : public EngineTest {
 protected:
  static Ref<AudioSource> Play(float seconds, bool loop = false) {
    const Ref<AudioSource> source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->SetClip(MakeAsset<AudioClip>(SilentWav(seconds)));
    source->SetLooping(loop);
    source->Play();
    return source;
  }
};

TEST_F(AudioTest, AClipKnowsItsLengthFromItsHeaders) {
  const std::string wav = SilentWav(0.5f);
  // The rate bytes 40 1f give 8000 a second, and 12000 / 8000 = 1.5. The last packet itself reads
  // OggS, so a search for the last page must not take it for one.
  const std::string ogg =
      OggPage(0, std::string("\1vorbis\0\0\0\0\1\x40\x1f\0\0", 16)) + OggPage(12000, "OggS");
  EXPECT_EQ(AudioClip(wav).Length(), 0.5f);
  EXPECT_EQ(AudioClip(ogg).Length(), 1.5f);
  for (const std::string& bad :
       {std::string(), std::string("not a sound"), wav.substr(0, 30), ogg.substr(0, 36)}) {
    EXPECT_THROW(AudioClip{bad}, DataError);
  }
}

TEST_F(AudioTest, WithoutADevicePlayingFollowsGameTime) {
  const Ref<AudioSource> once = Play(1.f);
  const Ref<AudioSource> looped = Play(0.1f, true);
  once->SetMuted(true);
  RunSeconds(0.5f);
  once->Pause();
  EXPECT_FALSE(once->IsPlaying());
  // Paused time does not count: 0.5 + 0.45 leaves the sound playing, and a further 0.1 passes its
  // one second.
  RunSeconds(2.f);
  once->Play();
  RunSeconds(0.45f);
  EXPECT_TRUE(once->IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(once->IsPlaying());

  EXPECT_TRUE(looped->IsPlaying());
  looped->Owner().SetActive(false);
  EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(AudioTest, OnADeviceAnEndedSourceLeavesItsChannelsNextSoundAlone) {
  // Must be set before the device is opened, as SDL picks its driver then.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(audio::OpenDevice());
  const Ref<AudioSource> first = Play(0.02f);
  // No frame runs, so only the device can end it.
  for (int i = 0; i < 1000 && first->IsPlaying(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const Ref<AudioSource> second = Play(0.02f, true);
  EXPECT_FALSE(first->IsPlaying());
  // The second source may have taken over the channel by now, so this must not silence it.
  first->Stop();
  EXPECT_TRUE(second->IsPlaying());
  second->Clip()->Destroy();
  EXPECT_FALSE(second->IsPlaying());
  audio::CloseDevice();
}

}  // namespace
}  // namespace zambro::test
