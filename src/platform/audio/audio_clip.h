// A sound or a piece of music, kept as its WAV or Ogg Vorbis file. Its samples are decoded in the background
// from the moment it is made, where there is a sound device, or else when it is first heard.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

struct Mix_Chunk;

namespace zambro {

class AudioClip final : public Asset {
  ZAMBRO_TYPE(AudioClip, Asset)

 public:
  // Takes the bytes of the file. Throws DataError for any other format. Needs no sound device.
  explicit AudioClip(std::string encoded);
  ~AudioClip() override;

  // In seconds.
  float Length() const { return mLength; }

 private:
  friend class Voice;

  void OnDestroy() override;

  // The samples in the open device's format; null when they cannot be decoded.
  Mix_Chunk* Samples();

  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  // In the open device's format, on any thread; null when it cannot be decoded.
  static Chunk Decode(std::string_view file);

  std::string mEncoded;
  float mLength;
  std::future<Chunk> mDecoding;
  Chunk mSamples;
};

}  // namespace zambro
