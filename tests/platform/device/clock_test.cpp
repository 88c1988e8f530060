/*
 * Drives the clocks with a stepped source, so that time moves by a sixtieth of a second per frame,
 * and checks game time, wall time and tick counts against each other. The random numbers are
 * tested here too, as the source also carries their seed.
 */
#include "platform/device/clock.h"

#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/random.h"

namespace zambro {
namespace {

// Returns the number of fixed steps.
int RunFrames(int count) {
  int fixedSteps = 0;
  for (int i = 0; i < count; ++i) {
    clocks::BeginFrame();
    while (clocks::TakeFixedStep()) ++fixedSteps;
  }
  return fixedSteps;
}

TEST(Clock, SixtySteppedFramesAreOneSecondOnEveryClock) {
  const DateTime start(2030, 1, 1, 23, 0, 0);
  clocks::UseSteppedSource({.utcStart = start, .localOffset{2 * kTicksPerHour}, .firstTickCount = INT32_MAX});
  // The count is 1 before any frame has begun, and the first frame keeps it there, so 60 frames
  // end at 60.
  EXPECT_EQ(clocks::FrameCount(), 1);
  EXPECT_EQ(RunFrames(60), 50);
  EXPECT_EQ(clocks::FrameCount(), 60);
  EXPECT_EQ(clocks::GameTime(), 1.f);
  // The tick count starts at its maximum and wraps: one step reaches the minimum, and the other
  // 999 follow.
  EXPECT_EQ(clocks::TickCount(), INT32_MIN + 999);
  EXPECT_EQ(clocks::LocalNow(), DateTime(2030, 1, 2, 1, 0, 1));

  RunFrames(60);
  EXPECT_EQ(clocks::UtcNow(), start.AddSeconds(2));
  EXPECT_EQ(clocks::MillisecondsSinceStart(), 2000);
}

TEST(Clock, OnlyGameTimeIsCappedAndScaled) {
  clocks::UseSteppedSource();
  clocks::SetTimeScale(0.5f);
  clocks::Skip(10);
  // The long frame is capped at 1/3 second and then halved to 1/6, which holds 8 fixed steps of
  // 0.02.
  EXPECT_EQ(RunFrames(1), 8);
  EXPECT_FLOAT_EQ(clocks::DeltaTime(), 1.f / 6);
  EXPECT_FLOAT_EQ(clocks::UnscaledDeltaTime(), 10 + 1.f / 60);

  clocks::SetTimeScale(0.f);
  EXPECT_EQ(RunFrames(59), 0);
  EXPECT_FLOAT_EQ(clocks::GameTime(), 1.f / 6);
  EXPECT_FLOAT_EQ(clocks::UnscaledTime(), 11.f);
}

TEST(ClockThread, TicksNeverGoBackWhileFramesRun) {
  clocks::UseSteppedSource();
  // The thread joins when the test ends, after the frames have run.
  const std::jthread reader([] {
    for (int32_t i = 0, last = 0; i < 2000; ++i) {
      const int32_t now = clocks::TickCount();
      ASSERT_GE(now, std::exchange(last, now));
    }
  });
  RunFrames(2000);
}

TEST(Random, IntegersLeaveOutTheMaximumAndFloatsKeepToTheirRange) {
  RandomGenerator random(7);
  std::set<int> rising, falling;
  for (int i = 0; i < 200; ++i) {
    rising.insert(random.Range(-1, 2));
    // The first bound is included and the second left out, also when counting down.
    falling.insert(random.Range(2, -1));
    // This span is wider than an int can hold.
    EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_NEAR(random.Range(2.f, 5.f), 3.5f, 1.5f);
  }
  EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
  EXPECT_THAT(falling, testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, TheSourcesSeedDecidesTheNumbersButNotTheIds) {
  const auto firstDraw = [](uint32_t seed) {
    clocks::UseSteppedSource({.seed = seed});
    return std::pair(rng::Value(), rng::UniqueId());
  };
  EXPECT_EQ(firstDraw(5).first, firstDraw(5).first);
  EXPECT_NE(firstDraw(5).first, firstDraw(6).first);
  // Ids must differ even when the seed is the same.
  EXPECT_NE(firstDraw(5).second, firstDraw(5).second);
  EXPECT_THAT(rng::UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
}

}  // namespace
}  // namespace zambro
