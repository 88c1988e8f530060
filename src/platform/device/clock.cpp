/*
 * Derives frame times and running clocks from one source. BeginFrame advances the source and
 * stores the results in gFrame, which the frame getters read without a lock. The running clocks
 * copy the source under gSourceLock and calculate from the copy. In each frame, call BeginFrame
 * first and then TakeFixedStep until it returns false. Replacing the source clears gFrame too, the
 * time scale included.
 */
#include "platform/device/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>
#include <random>

#include "platform/base/math.h"
#include "platform/device/random.h"

namespace zambro::clocks {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr int64_t kNanosecondsPerMillisecond = 1'000'000;
constexpr int64_t kNanosecondsPerTick = kNanosecondsPerSecond / kTicksPerSecond;
constexpr double kPreciseFixedStep = 0.02;
// Keeps rounding in the sum of frame times from putting a fixed step off by a frame.
constexpr double kFixedStepSlack = 1e-7;
constexpr float kSmoothingWeight = 0.2f;

struct FrameTime {
  int32_t mFramesBegun = 0;
  float mScale = 1.f;
  float mDelta = 0.f;
  float mUnscaledDelta = 0.f;
  float mSmoothDelta = 0.f;
  double mGameTime = 0.0;
  double mUnscaledTime = 0.0;
  int64_t mFixedStepsTaken = 0;
};

struct Source {
  std::optional<SteppedSource> mStepped;
  uint32_t mSystemSeed = std::random_device{}();
  int64_t mRealStart = RealNanoseconds();
  int64_t mSteps = 0;
  int64_t mSkipped = 0;
  // What mSkipped was when the last frame began. The difference is the time that the next frame
  // still has to take in.
  int64_t mSkippedBeforeFrame = 0;

  int64_t Elapsed() const {
    if (!mStepped) return RealNanoseconds() - mRealStart;
    // Multiplied before it is divided, so that the fraction lost in one step does not add up: one
    // step gives 16,666,666 ns, and three give exactly 50,000,000.
    return mSteps * kNanosecondsPerSecond / kSteppedFramesPerSecond + mSkipped;
  }

  DateTime SteppedDate() const {
    const TimeSpan elapsed{Elapsed() / kNanosecondsPerTick};
    return DateTime((mStepped->utcStart + elapsed).Ticks(), DateKind::Utc);
  }
};

constinit FrameTime gFrame;
// Guards the source, not gFrame. It is not recursive, so code that holds it must not call Seed or
// a running clock.
constinit std::mutex gSourceLock;

// Call with the lock held.
Source& GetSource() {
  static Source source;
  return source;
}

Source CopyOfSource() {
  const std::scoped_lock lock(gSourceLock);
  return GetSource();
}

void ReplaceSource(const Source& source) {
  const std::scoped_lock lock(gSourceLock);
  GetSource() = source;
  gFrame = {};
}

double ToSeconds(int64_t nanoseconds) { return static_cast<double>(nanoseconds) / kNanosecondsPerSecond; }

// The seconds that have passed since the last frame began.
double AdvanceSource() {
  const std::scoped_lock lock(gSourceLock);
  Source& source = GetSource();
  // Measured against the sum of earlier frames rather than the last reading, so rounding does not
  // build up. The first frame gets all the time since the source was made.
  if (!source.mStepped) return ToSeconds(source.Elapsed()) - gFrame.mUnscaledTime;
  ++source.mSteps;
  const int64_t skipped = source.mSkipped - source.mSkippedBeforeFrame;
  source.mSkippedBeforeFrame = source.mSkipped;
  return 1.0 / kSteppedFramesPerSecond + ToSeconds(skipped);
}

TimeSpan OffsetAt(DateTime utc) {
  if (const Source source = CopyOfSource(); source.mStepped) return source.mStepped->localOffset;
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  // When the system cannot convert the date, local time equals universal time.
  return {localtime_r(&seconds, &local) ? local.tm_gmtoff * kTicksPerSecond : 0};
}

// Clamped, so that the earliest date, which stands for "never", converts in every zone.
DateTime Shifted(DateTime date, TimeSpan shift, DateKind kind) {
  return DateTime(std::clamp<int64_t>(date.Ticks() + shift.ticks, 0, DateTime::kMaxTicks), kind);
}

}  // namespace

float DeltaTime() { return gFrame.mDelta; }
float UnscaledDeltaTime() { return gFrame.mUnscaledDelta; }
float SmoothDeltaTime() { return gFrame.mSmoothDelta; }
float GameTime() { return static_cast<float>(gFrame.mGameTime); }
double PreciseGameTime() { return gFrame.mGameTime; }
float UnscaledTime() { return static_cast<float>(gFrame.mUnscaledTime); }
int32_t FrameCount() { return std::max(gFrame.mFramesBegun, 1); }
float TimeScale() { return gFrame.mScale; }
// Infinity and NaN become 0 as well; either would otherwise stay in the sum of game time for good.
void SetTimeScale(float scale) { gFrame.mScale = std::isfinite(scale) && scale > 0.f ? scale : 0.f; }

float RealTimeSinceStart() { return static_cast<float>(ToSeconds(CopyOfSource().Elapsed())); }

int64_t MillisecondsSinceStart() { return CopyOfSource().Elapsed() / kNanosecondsPerMillisecond; }

int32_t TickCount() {
  const Source source = CopyOfSource();
  if (!source.mStepped) return static_cast<int32_t>(RealMilliseconds());
  return WrappingAdd(source.mStepped->firstTickCount,
                     static_cast<int32_t>(source.Elapsed() / kNanosecondsPerMillisecond));
}

DateTime UtcNow() {
  if (const Source source = CopyOfSource(); source.mStepped) return source.SteppedDate();
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count() / kNanosecondsPerTick};
}

DateTime LocalNow() { return ToLocal(UtcNow()); }

TimeSpan LocalOffset() { return OffsetAt(UtcNow()); }

DateTime ToLocal(DateTime utc) {
  return utc.Kind() == DateKind::Local ? utc : Shifted(utc, OffsetAt(utc), DateKind::Local);
}

uint32_t Seed() {
  const Source source = CopyOfSource();
  return source.mStepped ? source.mStepped->seed : source.mSystemSeed;
}

int64_t RealNanoseconds() {
  return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void UseSteppedSource(const SteppedSource& source) {
  ReplaceSource({.mStepped = source});
  rng::SetSeed(Seed());
}

void Skip(double seconds) {
  const std::scoped_lock lock(gSourceLock);
  // The stepped source's running clocks show the skip at once, frame times only from the next
  // BeginFrame. The system's source ignores it.
  GetSource().mSkipped += std::llround(std::max(seconds, 0.0) * kNanosecondsPerSecond);
}

void SetSeed(uint32_t seed) {
  {
    const std::scoped_lock lock(gSourceLock);
    Source& source = GetSource();
    (source.mStepped ? source.mStepped->seed : source.mSystemSeed) = seed;
  }
  rng::SetSeed(seed);
}

void BeginFrame() {
  const double elapsed = AdvanceSource();
  // The cap comes before the scale: a stall of 2 s at scale 0.5 gives 1/6 s of game time, and at
  // scale 2 it gives 2/3 s.
  const double delta = std::min<double>(elapsed, kLongestFrameSeconds) * gFrame.mScale;
  gFrame.mUnscaledDelta = static_cast<float>(elapsed);
  gFrame.mUnscaledTime += elapsed;
  gFrame.mDelta = static_cast<float>(delta);
  gFrame.mGameTime += delta;
  // The first frame has no average to start from, so it sets one. Later frames move a fifth of the
  // way: from 0.010 towards 0.020 gives 0.012.
  gFrame.mSmoothDelta =
      gFrame.mFramesBegun == 0 ? gFrame.mDelta : Lerp(gFrame.mSmoothDelta, gFrame.mDelta, kSmoothingWeight);
  ++gFrame.mFramesBegun;
}

bool TakeFixedStep() {
  // Multiplied from the count, not summed, so the due times do not drift. At 60 frames a second,
  // six frames reach 0.1 s and take five steps; the fifth is due right at 0.1, where the slack
  // matters. A frame of 1/3 s from the start takes 16.
  const double due = static_cast<double>(gFrame.mFixedStepsTaken + 1) * kPreciseFixedStep;
  if (due > gFrame.mGameTime + kFixedStepSlack) return false;
  ++gFrame.mFixedStepsTaken;
  return true;
}

}  // namespace zambro::clocks
