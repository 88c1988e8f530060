#include "platform/audio/audio_clip.h"

#include <optional>
#include <utility>

#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/audio/sound_length.h"
#include "platform/base/log.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

float LengthOf(std::string_view file) {
  const std::optional<float> length = audio::SoundLength(file);
  if (!length) throw DataError("not a WAV or Ogg Vorbis sound");
  return *length;
}

}  // namespace

AudioClip::AudioClip(std::string encoded) : mEncoded(std::move(encoded)), mLength(LengthOf(mEncoded)) {}

AudioClip::~AudioClip() { Mix_FreeChunk(mSamples); }

void AudioClip::OnDestroy() {
  // The mixer halts the channels that play a chunk before it frees it.
  Mix_FreeChunk(std::exchange(mSamples, nullptr));
  std::string().swap(mEncoded);
}

Mix_Chunk* AudioClip::Samples() {
  if (mEncoded.empty()) return mSamples;
  const std::string file = std::exchange(mEncoded, {});
  mSamples = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), ToInt(file.size())), SDL_TRUE);
  if (mSamples == nullptr)
    engine_log::Error(fmt::format("cannot decode sound '{}': {}", Name(), Mix_GetError()));
  return mSamples;
}

}  // namespace zambro
