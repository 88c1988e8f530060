// A sound or a piece of music, kept as its WAV or Ogg Vorbis file and decoded when it is first heard.
#pragma once

#include <string>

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

  std::string mEncoded;
  float mLength;
  Mix_Chunk* mSamples = nullptr;
};

}  // namespace zambro
