// What a handle stands for, and how it plays. Inside the tween library only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tween/motion.h"
#include "platform/tween/tween.h"

namespace zambro {

// States are pooled and never freed. One that is over stays as it is until the end of the tween phase, so
// the code that made a callback can always look at it afterwards.
struct TweenState {
  static constexpr double kBeforeStart = -1.0;

  // A tween or a call on a sequence's time line.
  struct Entry {
    double start = 0.0;
    TweenState* tween = nullptr;
    Callback<> callback;
    bool isReached = false;
  };

  // A fresh one, which is playing. The pool is in tween_pool.cpp.
  static TweenState& Create();

  // Of all loops, without the delay; infinite for an endless one.
  double PlayTime() const;
  bool Matches(TweenKey key) const;

  void Advance(double seconds);
  void Complete(Callbacks callbacks);
  void End();

  uint64_t mUse = 0;
  bool mIsSequence = false;
  bool mIsNested = false;

  std::string mTextId;
  int32_t mObjectId = 0;
  Ref<Object> mTarget;

  double mDuration = 0.0;  // Of one loop.
  double mDelay = 0.0;
  int mLoops = 1;
  LoopType mLoopType = LoopType::Restart;
  float mTimeScale = 1.f;
  bool mIsUnscaled = false;
  bool mIsSpeedBased = false;
  Easing mEasing;

  Callback<> mOnStart;
  Callback<> mOnUpdate;
  Callback<> mOnComplete;
  Callback<> mOnKill;

  // Of a plain tween.
  Ref<Object> mSubject;
  Motion mMotion;

  // Of a sequence.
  std::vector<Entry> mEntries;  // By start, and equals in the order they were added.
  double mJoinTime = 0.0;

  bool mHasStarted = false;
  bool mIsOver = false;

 private:
  bool IsOrphaned() const;
  bool IsBackwardLoop(int64_t loop) const { return mLoopType == LoopType::Yoyo && loop % 2 != 0; }
  void Start(Callbacks callbacks);
  void GuardedSeek(double time, Callbacks callbacks);
  void Seek(double time, Callbacks callbacks);
  void Show(double time, Callbacks callbacks);
  void ReportEnd(Callbacks callbacks);

  void PassLoopsUntil(int64_t loop, Callbacks callbacks);
  void MovePlayhead(double position, Callbacks callbacks);

  double mElapsed = 0.0;        // With the delay.
  double mTime = kBeforeStart;  // What was last shown, without the delay.
  int64_t mLoop = 0;
  double mPlayhead = kBeforeStart;  // Within the loop, after easing.
  bool mIsCompleting = false;
  bool mHasCompleted = false;
};

}  // namespace zambro
