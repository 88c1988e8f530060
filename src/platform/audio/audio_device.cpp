#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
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

// The sound library under SDL prints a dozen lines to the terminal when a machine has no sound card, and it
// takes a handler of its own to keep them back. It is loaded only if it is installed, and stays loaded, since
// it keeps the handler.
extern "C" void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                                  const char* /*format*/, ...) {}

void QuietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return;
  if (void* set = dlsym(library, "snd_lib_error_set_handler")) {
    reinterpret_cast<SetHandler>(set)(IgnoreAlsaMessage);
  }
}

}  // namespace

bool OpenDevice() {
  if (gHasDevice) return true;
  [[maybe_unused]] static const bool kIsQuiet = (QuietenAlsa(), true);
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
