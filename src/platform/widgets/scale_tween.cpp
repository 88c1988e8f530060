/*
 * Adds up unscaled time and turns it into an eased scale between two sizes.
 */
#include "platform/widgets/scale_tween.h"

#include <cmath>

#include "platform/device/clock.h"
#include "platform/serial/fields.h"

namespace zambro {

void ScaleTween::OnFrame() {
  mElapsed += clocks::UnscaledDeltaTime();
  // Without a duration it goes straight to mTo.
  float progress = 1.f;
  if (mDuration > 0.f && mStyle == Style::Once) {
    progress = Clamp01(mElapsed / mDuration);
  } else if (mDuration > 0.f) {
    mElapsed = std::fmod(mElapsed, mStyle == Style::Loop ? mDuration : 2.f * mDuration);
    // Rises to 1 and falls again: with a duration of 2, PingPong at 3 gives 0.5. Loop stays below
    // the peak.
    progress = 1.f - std::abs(1.f - mElapsed / mDuration);
  }
  SetValue(Lerp(mFrom, mTo, glm::smoothstep(0.f, 1.f, progress)));
  if (mStyle == Style::Once && progress == 1.f) SetEnabled(false);
}

void ScaleTween::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mFrom", mFrom);
  field("mTo", mTo);
  field("mDuration", mDuration);
  field("mStyle", mStyle);
}

}  // namespace zambro
