/*
 * Holds a single fade in shared state that Advance steps by the clock's delta. A fade that ends
 * only queues its callback, and Advance runs the queue after updating the state.
 */
#include "platform/render/screen_fade.h"

#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/device/clock.h"

namespace zambro::screen_fade {
namespace {

struct Fade {
  float from = 0.f;
  float to = 0.f;
  float seconds = 0.f;
  float elapsed = 0.f;  // Negative during the delay.
  bool isRunning = false;
  Callback<> onEnd;
};

Fade gFade;
std::vector<Callback<>> gEnded;

void End() {
  if (std::exchange(gFade.isRunning, false)) gEnded.push_back(std::exchange(gFade.onEnd, nullptr));
}

}  // namespace

void Start(float fromAlpha, float toAlpha, float seconds, float delay, Callback<> onEnd) {
  End();
  gFade = {fromAlpha, toAlpha, seconds, delay > 0.f ? -delay : 0.f, true, std::move(onEnd)};
}

float Alpha() {
  if (!gFade.isRunning) return Clamp01(gFade.to);
  // While a fade runs past its delay, elapsed is below seconds, so the division is never by zero.
  // With a delay of 1 and 2 seconds, Alpha is halfway once 2 seconds have passed.
  return Clamp01(gFade.elapsed <= 0.f ? gFade.from
                                      : Lerp(gFade.from, gFade.to, gFade.elapsed / gFade.seconds));
}

void Advance() {
  gFade.elapsed += clocks::DeltaTime();
  if (gFade.elapsed >= std::max(0.f, gFade.seconds)) End();
  // The list is swapped out first, so a callback may call Start: anything that queues waits for
  // the next Advance.
  for (const Callback<>& onEnd : std::exchange(gEnded, {})) Guarded("the end of the screen's fade", onEnd);
}

void Reset() {
  gFade = {};
  gEnded.clear();
}

}  // namespace zambro::screen_fade
