#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/base/log.h"

namespace zambro::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
// With no change allowed SDL converts for the hardware, so decoded clips suit any device opened later.
constexpr int kNoFormatChanges = 0;

bool gHasDevice = false;

}  // namespace

bool OpenDevice() {
  if (gHasDevice) return true;
  const bool isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  gHasDevice = isStarted && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr,
                                                kNoFormatChanges) == 0;
  if (!gHasDevice) {
    engine_log::Info(fmt::format("playing without sound: {}", SDL_GetError()));
    if (isStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return gHasDevice;
}

void CloseDevice() {
  if (!gHasDevice) return;
  gHasDevice = false;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool HasDevice() { return gHasDevice; }

}  // namespace zambro::audio
