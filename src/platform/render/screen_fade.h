// The black cover over everything on the screen. It outlives scenes and runs on game time.
#pragma once

#include "platform/base/callback.h"

namespace zambro::screen_fade {

// The cover has `fromAlpha` during the delay, and keeps `toAlpha` afterwards. A fade that is replaced counts
// as ended, so that nobody waits for it for ever.
void Start(float fromAlpha, float toAlpha, float seconds, float delay = 0.f, Callback<> onEnd = nullptr);
float Alpha();

// For the frame loop.
void Advance();
void Reset();

}  // namespace zambro::screen_fade
