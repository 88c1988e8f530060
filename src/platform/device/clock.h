// Every clock of the game, and its random seed, from one source: the system's, or one that steps by frames.
#pragma once

#include <cstdint>

#include "platform/text/date_time.h"

namespace zambro::clocks {

inline constexpr float kFixedStepSeconds = 0.02f;
inline constexpr float kLongestFrameSeconds = 1.f / 3.f;
inline constexpr int kSteppedFramesPerSecond = 60;
// A float duration is seldom an exact number of frames; this keeps its rounding from costing a whole one.
inline constexpr double kTimeTolerance = 1e-5;

// Frame time holds still during a frame. Main thread only.

// Capped at the longest frame, then scaled.
float DeltaTime();
// Neither capped nor scaled.
float UnscaledDeltaTime();
// DeltaTime averaged over the last few frames.
float SmoothDeltaTime();
float GameTime();
double PreciseGameTime();
float UnscaledTime();
// 1 in the first frame and before it.
int32_t FrameCount();
float TimeScale();
// Counts from the next frame. A negative scale is taken as 0.
void SetTimeScale(float scale);

// The source's running clocks. Safe on any thread.

float RealTimeSinceStart();
int64_t MillisecondsSinceStart();
// The same in 32 bits, wrapping: the application's tick count.
inline int32_t TickCountSinceStart() { return static_cast<int32_t>(MillisecondsSinceStart()); }
// Milliseconds from an arbitrary origin. It wraps: subtract with WrappingSub.
int32_t TickCount();
DateTime UtcNow();
DateTime LocalNow();
// Local time minus universal time, now.
TimeSpan LocalOffset();
// A date that is already local is returned as it is.
DateTime ToLocal(DateTime utc);
// What random generators start from. It stays the same until the source is replaced.
uint32_t Seed();

// The machine's steady clock, whatever the source: for time-outs, blocking waits and profiling.

int64_t RealNanoseconds();
inline int64_t RealMilliseconds() { return RealNanoseconds() / 1'000'000; }

// The source. Replacing it also resets the clocks and seeds the shared random generator anew.

struct SteppedSource {
  DateTime utcStart{2024, 3, 14, 12, 0, 0, DateKind::Utc};
  TimeSpan localOffset{};
  uint32_t seed = 1;
  int32_t firstTickCount = 1'000'000;
};

// Time then passes only in BeginFrame, by exactly 1/60 s, and in Skip.
void UseSteppedSource(const SteppedSource& source = {});
// Lets time pass between two frames of the stepped source, as in a stall or in the background.
void Skip(double seconds);
// Replaces the seed of either source.
void SetSeed(uint32_t seed);

// For the frame loop.

void BeginFrame();
// True once for each fixed step that game time has passed.
bool TakeFixedStep();

}  // namespace zambro::clocks
