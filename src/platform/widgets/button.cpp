/*
 * Eases a widget's colour towards the tint that the button's state asks for, and runs the click
 * callbacks. The event handlers only set flags, from which each frame picks a wanted tint and
 * moves the current one a step closer. Disabling clears the flags and puts the plain colour back
 * at once.
 */
#include "platform/widgets/button.h"

#include "platform/device/clock.h"
#include "platform/input/collider.h"
#include "platform/serial/fields.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/widget.h"

namespace zambro {
namespace {

constexpr float kTintChangePerSecond = 3.f;

}  // namespace

void Button::OnCreate() {
  if (!mTarget) mTarget = GetComponent<Widget>();
}

void Button::OnClick() {
  // Finger ids start at 0 and the left button is -1, so both pass, while the right (-2), the
  // middle (-3) and no touch (-100) do not.
  if (IsEnabled() && EventCamera::CurrentTouchId() >= WidgetTouch::kLeftButtonId) mOnClick.Run();
}

Color Button::WantedTint() const {
  if (const Ref<Collider> collider = GetComponent<Collider>(); collider && !collider->IsEnabled()) {
    return mDisabledTint;
  }
  if (mIsHeldDown) return mPressedTint;
  return mIsHovered ? mHoverTint : Color::White();
}

void Button::OnFrame() {
  const Color wanted = WantedTint();
  // Going from white to a channel of 0.78 takes about 0.07 seconds.
  const float step = kTintChangePerSecond * clocks::UnscaledDeltaTime();
  ApplyTint({MoveTowards(mTint.r, wanted.r, step), MoveTowards(mTint.g, wanted.g, step),
             MoveTowards(mTint.b, wanted.b, step)});
}

void Button::OnDisable() {
  mIsHovered = mIsPressed = mIsHeldDown = false;
  ApplyTint(Color::White());
}

// The plain colour is read whenever tinting begins, and the alpha is left alone, so others may set both.
void Button::ApplyTint(Color tint) {
  if (tint == mTint || !mTarget) return;
  // Only at white does the target show its own colour; read later, it would be tinted twice.
  if (mTint == Color::White()) mPlainColor = mTarget->GetColor();
  mTint = tint;
  mTarget->SetColor((mPlainColor * tint).WithAlpha(mTarget->GetAlpha()));
}

void Button::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mTarget", mTarget);
  field("mHoverTint", mHoverTint);
  field("mPressedTint", mPressedTint);
  field("mDisabledTint", mDisabledTint);
}

}  // namespace zambro
