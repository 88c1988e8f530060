#include "platform/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/log.h"
#include "platform/device/clock.h"

namespace zambro {
namespace {

using clocks::kTimeTolerance;

// A sequence plays every loop that one frame spans, but no more than these after a long stall.
constexpr int64_t kMostLoopsAtOnce = 256;

void Call(const Callback<>& callback, Callbacks callbacks = Callbacks::Run) {
  if (callbacks == Callbacks::Run) Guarded("tween callback", callback);
}

}  // namespace

double TweenState::PlayTime() const {
  if (mDuration <= 0.0) return 0.0;
  return mLoops == kEndlessLoops ? std::numeric_limits<double>::infinity() : mDuration * mLoops;
}

bool TweenState::Matches(TweenKey key) const {
  if (mIsOver || mIsNested) return false;
  if (key.objectId != 0) return key.objectId == mObjectId || key.objectId == mTarget.Id();
  return !key.text.empty() && key.text == mTextId;
}

bool TweenState::IsOrphaned() const {
  if (mTarget.Id() != 0 && !mTarget) return true;
  if (!mIsSequence) return !mSubject;

  bool hasTweens = false;
  for (const Entry& entry : mEntries) {
    if (entry.tween != nullptr && !entry.tween->IsOrphaned()) return false;
    hasTweens = hasTweens || entry.tween != nullptr;
  }
  // A repeating timer would otherwise tick for ever with nobody left to call.
  const auto isHeard = [](const Entry& entry) { return static_cast<bool>(entry.callback); };
  return hasTweens || (mLoops == kEndlessLoops && !mOnUpdate && std::ranges::none_of(mEntries, isHeard));
}

void TweenState::Advance(double seconds) {
  mElapsed += seconds * mTimeScale;
  if (mElapsed + kTimeTolerance >= mDelay) {
    GuardedSeek(std::max(mElapsed - mDelay, 0.0), Callbacks::Run);
  } else if (IsOrphaned()) {
    End();
  }
}

void TweenState::Complete(Callbacks callbacks) {
  if (std::exchange(mIsCompleting, true)) return;
  if (IsOrphaned()) return End();
  if (mLoops == kEndlessLoops) {
    const double loops = mTime > 0.0 ? std::floor(mTime / mDuration) + 1.0 : 1.0;
    mLoops = ToInt(mLoopType == LoopType::Yoyo ? 2.0 * std::ceil(loops / 2.0) : loops);
  }
  GuardedSeek(std::numeric_limits<double>::infinity(), callbacks);
  End();
}

void TweenState::End() {
  if (std::exchange(mIsOver, true)) return;
  for (const Entry& entry : mEntries) {
    if (entry.tween != nullptr) entry.tween->End();
  }
  if (!mHasCompleted) Call(mOnKill);
}

void TweenState::Start(Callbacks callbacks) {
  mHasStarted = true;
  if (!mIsSequence) {
    mMotion.Begin();
    if (mIsSpeedBased) mDuration = mDuration > 0.0 ? mMotion.mDistance / mDuration : 0.0;
  }
  Call(mOnStart, callbacks);
}

// A tween that cannot read or write its value would fail again in every frame.
void TweenState::GuardedSeek(double time, Callbacks callbacks) {
  if (!Guarded("tween", [&] { Seek(time, callbacks); })) End();
}

// Any callback may end this tween, or complete it, which comes back in here.
void TweenState::Seek(double time, Callbacks callbacks) {
  if (IsOrphaned()) End();
  if (!mIsOver && !mHasStarted) Start(callbacks);
  if (mIsOver) return;

  const bool isAtEnd = time + kTimeTolerance >= PlayTime();
  if (isAtEnd) time = PlayTime();
  if (time < 0.0) time = kBeforeStart;
  // A nested tween that has had its turn must not write over those that follow it.
  if (time == mTime && mIsNested) return;

  Show(time, callbacks);
  mTime = time;
  if (!mIsOver) Call(mOnUpdate, callbacks);
  if (!mIsOver && isAtEnd) ReportEnd(callbacks);
}

void TweenState::Show(double time, Callbacks callbacks) {
  int64_t loop = 0;
  float progress = 0.f;
  if (time >= PlayTime()) {
    loop = std::max(mLoops, 1) - 1;
    progress = 1.f;
  } else if (time > 0.0) {
    loop = ToInt<int64_t>(time / mDuration);
    progress = static_cast<float>(time / mDuration - static_cast<double>(loop));
  }
  if (IsBackwardLoop(loop)) progress = 1.f - progress;

  if (!mIsSequence) return mMotion.Show(progress, mEasing);
  PassLoopsUntil(loop, callbacks);
  MovePlayhead(time < 0.0 ? kBeforeStart : Clamp01(mEasing(progress)) * mDuration, callbacks);
}

void TweenState::ReportEnd(Callbacks callbacks) {
  mHasCompleted = mHasCompleted || callbacks == Callbacks::Run;
  // First, so that the callback finds its id free.
  if (!mIsNested) End();
  Call(mOnComplete, callbacks);
}

void TweenState::PassLoopsUntil(int64_t loop, Callbacks callbacks) {
  mLoop += (loop - mLoop) / kMostLoopsAtOnce * kMostLoopsAtOnce;
  while (mLoop != loop && !mIsOver) {
    const int step = loop > mLoop ? 1 : -1;
    const bool leavesAtEnd = (step > 0) != IsBackwardLoop(mLoop);
    MovePlayhead(leavesAtEnd ? mDuration : kBeforeStart, callbacks);
    mLoop += step;
    if (mLoopType == LoopType::Restart) MovePlayhead(leavesAtEnd ? kBeforeStart : mDuration, Callbacks::Skip);
  }
}

// Entries get their turn in the direction of play, so each starts from what the one before it left.
void TweenState::MovePlayhead(double position, Callbacks callbacks) {
  const bool isForward = position >= std::exchange(mPlayhead, position);
  for (size_t i = 0; i < mEntries.size() && !mIsOver; ++i) {
    Entry& entry = mEntries[isForward ? i : mEntries.size() - 1 - i];
    const bool isReached = position + kTimeTolerance >= entry.start;
    const bool wasReached = std::exchange(entry.isReached, isReached);
    if (entry.tween == nullptr) {
      if (isReached && !wasReached) Call(entry.callback, callbacks);
    } else if (isReached || wasReached) {
      entry.tween->GuardedSeek(isReached ? std::max(position - entry.start, 0.0) : kBeforeStart, callbacks);
    }
  }
}

}  // namespace zambro
