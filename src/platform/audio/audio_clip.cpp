#include "platform/audio/audio_clip.h"

#include <optional>
#include <utility>

#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/sound_length.h"
#include "platform/base/background.h"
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

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

AudioClip::Chunk AudioClip::Decode(std::string_view file) {
  return Chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), ToInt(file.size())), SDL_TRUE));
}

// The background decodes a copy, since the clip may go first.
AudioClip::AudioClip(std::string encoded) : mEncoded(std::move(encoded)), mLength(LengthOf(mEncoded)) {
  if (!audio::HasDevice()) return;
  mDecoding = background::Run([file = mEncoded] { return Decode(file); });
}

AudioClip::~AudioClip() = default;

void AudioClip::OnDestroy() {
  // The mixer halts the channels that play a chunk before it frees it.
  mDecoding = {};
  mSamples = nullptr;
  std::string().swap(mEncoded);
}

// What the background decoded, or a decoding here if it could not: its error is this thread's to tell.
Mix_Chunk* AudioClip::Samples() {
  if (mDecoding.valid()) {
    try {
      mSamples = mDecoding.get();
    } catch (const std::exception&) {
      mSamples = nullptr;
    }
    if (mSamples) std::string().swap(mEncoded);
  }
  if (mEncoded.empty()) return mSamples.get();
  const std::string file = std::exchange(mEncoded, {});
  mSamples = Decode(file);
  if (!mSamples) engine_log::Error(fmt::format("cannot decode sound '{}': {}", Name(), Mix_GetError()));
  return mSamples.get();
}

}  // namespace zambro
