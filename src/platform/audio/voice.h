// One playing of a clip on a channel of the open device. For AudioSource only.
#pragma once

#include <cstdint>

namespace zambro {

class AudioClip;

// Once its sound has ended the channel goes to another voice, and this one does nothing.
class Voice {
 public:
  // Tests false without a device, and for a clip that cannot be decoded.
  static Voice Start(AudioClip& clip, float volume, bool loop);

  explicit operator bool() const { return mSerial != 0; }

  bool HasEnded() const;
  void SetVolume(float volume) const;
  void SetPaused(bool isPaused) const;
  void Stop() const;

 private:
  int mChannel = 0;
  uint64_t mSerial = 0;
};

}  // namespace zambro
