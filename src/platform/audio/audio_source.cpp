/*
 * Drives one voice through the states stopped, playing and paused. Starting a clip also notes when
 * it should end in game time. While the voice tests true it decides whether the sound has ended;
 * otherwise that end time does.
 */
#include "platform/audio/audio_source.h"

#include <limits>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/device/clock.h"
#include "platform/serial/fields.h"

namespace zambro {

void AudioSource::SetClip(AssetPtr<AudioClip> clip) {
  Stop();
  mClip = std::move(clip);
}

void AudioSource::Play() {
  if (!mClip || !IsRunning()) return;
  const double now = clocks::PreciseGameTime();
  if (mState == State::Paused) {
    // Shifts the end by the time spent paused: an end at 10, paused at 4 and resumed at 9, becomes
    // 15. A loop's infinite end stays infinite.
    mEndTime += now - mPauseTime;
    mVoice.SetPaused(false);
  } else {
    mVoice.Stop();
    mEndTime = mLoop ? std::numeric_limits<double>::infinity() : now + mClip->Length();
    mVoice = Voice::Start(*mClip, AudibleVolume(), mLoop);
  }
  mState = State::Playing;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  mState = State::Paused;
  mPauseTime = clocks::PreciseGameTime();
  mVoice.SetPaused(true);
}

void AudioSource::Stop() {
  mState = State::Stopped;
  std::exchange(mVoice, {}).Stop();
}

bool AudioSource::IsPlaying() const {
  if (mState != State::Playing || !mClip) return false;
  // A voice whose sound has ended still tests true, so the clock counts only when none could
  // start.
  return mVoice ? !mVoice.HasEnded() : clocks::PreciseGameTime() < mEndTime;
}

void AudioSource::SetMuted(bool mute) {
  mMute = mute;
  mVoice.SetVolume(AudibleVolume());
}

void AudioSource::SetVolume(float volume) {
  mVolume = Clamp01(volume);
  mVoice.SetVolume(AudibleVolume());
}

void AudioSource::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mClip", mClip);
  field("mVolume", mVolume);
  field("mLoop", mLoop);
  field("mMute", mMute);
  field("mPlayOnEnable", mPlayOnEnable);
}

void AudioSource::OnEnable() {
  if (mPlayOnEnable) Play();
}

}  // namespace zambro
