#include "platform/audio/voice.h"

#include <array>

#include <SDL_mixer.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/base/math.h"

namespace zambro {
namespace {

constexpr int kChannelCount = 64;
constexpr int kForever = -1;

// The voice that each channel was last given to.
std::array<uint64_t, kChannelCount> gSerials{};
uint64_t gLastSerial = 0;

}  // namespace

Voice Voice::Start(AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* samples = audio::HasDevice() ? clip.Samples() : nullptr;
  if (samples == nullptr) return {};
  Mix_AllocateChannels(kChannelCount);

  Voice voice;
  voice.mChannel = Mix_GroupAvailable(-1);
  if (voice.mChannel < 0) return {};
  voice.mSerial = gSerials[voice.mChannel] = ++gLastSerial;
  // Before it starts, or its first samples would have the volume of the channel's last sound.
  Mix_Volume(voice.mChannel, RoundToInt(volume * MIX_MAX_VOLUME));
  Mix_PlayChannel(voice.mChannel, samples, loop ? kForever : 0);
  return voice;
}

bool Voice::HasEnded() const {
  return !*this || !audio::HasDevice() || gSerials[mChannel] != mSerial || Mix_Playing(mChannel) == 0;
}

void Voice::SetVolume(float volume) const {
  if (!HasEnded()) Mix_Volume(mChannel, RoundToInt(volume * MIX_MAX_VOLUME));
}

void Voice::SetPaused(bool isPaused) const {
  if (!HasEnded()) (isPaused ? Mix_Pause : Mix_Resume)(mChannel);
}

void Voice::Stop() const {
  if (!HasEnded()) Mix_HaltChannel(mChannel);
}

}  // namespace zambro
