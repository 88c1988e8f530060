// Plays one clip at a time. Without a sound device it is silent, and plays for the clip's length of game
// time.
#pragma once

#include "platform/assets/asset.h"
#include "platform/audio/voice.h"
#include "platform/scene/component.h"

namespace zambro {

class AudioClip;

// All sound is two-dimensional: where the object stands makes no difference. Disabling the source stops it.
class AudioSource final : public Component {
  ZAMBRO_TYPE(AudioSource, Component)

 public:
  const AssetPtr<AudioClip>& Clip() const { return mClip; }
  // Stops what is playing.
  void SetClip(AssetPtr<AudioClip> clip);

  // From the start, or from where it was paused. Does nothing without a clip or while disabled.
  void Play();
  void Pause();
  void Stop();
  // False while paused; true while muted.
  bool IsPlaying() const;

  bool IsLooping() const { return mLoop; }
  // Counts from the next start.
  void SetLooping(bool loop) { mLoop = loop; }
  bool IsMuted() const { return mMute; }
  void SetMuted(bool mute);
  float Volume() const { return mVolume; }
  // Kept within 0 to 1.
  void SetVolume(float volume);

  void VisitFields(FieldVisitor& field) override;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  float AudibleVolume() const { return mMute ? 0.f : mVolume; }

  AssetPtr<AudioClip> mClip;
  float mVolume = 1.f;
  bool mLoop = false;
  bool mMute = false;
  bool mPlayOnEnable = false;

  State mState = State::Stopped;
  Voice mVoice;
  double mEndTime = 0.0;  // In game time.
  double mPauseTime = 0.0;
};

}  // namespace zambro
