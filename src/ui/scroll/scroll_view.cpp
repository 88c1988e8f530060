/*
 * Turns presses, drags and the wheel into movement of the content and keeps that movement within
 * the panel. A press stops the coasting and decides whether the content may move, drags move it
 * and build up momentum, and the late pass spends that momentum once the finger is up. Drags,
 * coasting and instant corrections all end in MoveRelative, which drops the cached bounds and
 * hands whole steps to the content's owner. A pager then gets the chance to recycle its slots.
 */
#include "ui/scroll/scroll_view.h"

#include <cmath>
#include <utility>

#include "platform/device/clock.h"
#include "platform/render/screen.h"
#include "platform/serial/fields.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/panel.h"
#include "ui/scroll/scroll_endless.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/spring_math.h"
#include "ui/scroll/spring_scroll.h"

namespace zambro {
namespace {

constexpr float kSpringStrength = 13.f;
constexpr float kMomentumDamping = 9.f;
constexpr float kWheelDamping = 20.f;

// Of a drag's offset, for each unit of `momentumAmount`.
constexpr float kMomentumPerDrag = 0.67f * 0.02f;
constexpr float kMomentumPerWheel = 0.05f;
constexpr float kLeastMomentum = 0.01f;

// How far out of bounds the content must be to resist the finger, and to be brought back.
constexpr float kLeastResistedOffset = 0.005f;
constexpr float kLeastRestrictedOffset = 0.001f;
constexpr float kResistance = 0.5f;

}  // namespace

Ref<Z3OVScrollView> Z3OVScrollView::At(Ref<SceneObject> object) {
  return object ? object->GetComponentInParents<Z3OVScrollView>(Inactive::Include) : nullptr;
}

void Z3OVScrollView::ForcePreAwake() {
  // For the other sides no owner is looked up, and without one RestrictWithinBounds starts no
  // spring.
  if (side == SideEffect::ScrollLoop) {
    mPaging = Owner().GetComponentInChildren<Z3OVScrollEndless>(Inactive::Include);
  } else if (side == SideEffect::ScrollUpDown) {
    mTarget = Owner().GetComponentInChildren<Z3OVScrollObjects>(Inactive::Include);
  }
}

Ref<Panel> Z3OVScrollView::GetPanel() const { return GetComponent<Panel>(); }

void Z3OVScrollView::SaveBasePosition() {
  if (mPaging) {
    mPaging->mBasedOnPos = mPaging->GetTransform().LocalPosition();
  } else if (mTarget) {
    mTarget->mBasedOnPos = mTarget->GetTransform().LocalPosition();
  }
}

const Bounds& Z3OVScrollView::bounds() {
  // Movement of the widgets is not noticed here, so whoever moves them must call InvalidateBounds.
  // That also ends the life of the reference returned.
  if (!mBounds) mBounds = widgets::RelativeBounds(GetTransform());
  return *mBounds;
}

Vec2 Z3OVScrollView::Overflow() {
  const Ref<Panel> panel = GetPanel();
  if (!panel) return Vec2(0.f);
  // Soft edges count on both sides: content of 380 in a region of 400 with a softness of 20
  // overflows by 380 + 40 - 400 = 20.
  const Vec2 margins = panel->GetClipping() == Clipping::Soft ? 2.f * panel->ClipSoftness() : Vec2(0.f);
  return Vec2(bounds().Size()) + margins - panel->ClipRect().Size();
}

bool Z3OVScrollView::ShouldBeMove() {
  const Ref<Panel> panel = GetPanel();
  if (!disableDragIfFits || !panel) return true;

  const Rect region = panel->ClipRect();
  const auto sticksOut = [&](int axis) {
    constexpr float kLeastScale = 1e-6f;
    const float half = region.Size()[axis] == 0.f ? screen::Size()[axis] : region.Size()[axis] * 0.5f;
    const float center = region.Center()[axis];
    // An axis locked by a zero scale cannot make the content movable, however far it sticks out.
    return std::abs(scale[axis]) > kLeastScale &&
           (bounds().min[axis] < center - half || bounds().max[axis] > center + half);
  };
  return sticksOut(0) || sticksOut(1);
}

Vec3 Z3OVScrollView::ConstrainOffset() {
  const Ref<Panel> panel = GetPanel();
  return panel ? panel->ConstrainOffset(bounds()) : Vec3(0.f);
}

bool Z3OVScrollView::IsRestricted() const {
  const Ref<Panel> panel = GetPanel();
  return restrictWithinPanel && panel && panel->Clips();
}

bool Z3OVScrollView::RestrictWithinBounds(bool instant) {
  const Vec3 offset = ConstrainOffset();
  if (glm::length(offset) <= kLeastRestrictedOffset) return false;

  if (instant || !SpringsBack()) {
    // The scale keeps a locked axis still even when it is out of bounds; the result is true all
    // the same.
    MoveRelative(offset * scale);
    StopCoasting();
  } else if ((side == SideEffect::ScrollUpDown && mTarget) || (side == SideEffect::ScrollLoop && mPaging)) {
    SpringBy(offset * scale);
  }
  return true;
}

void Z3OVScrollView::Press(bool pressed) {
  // Until a drag follows, the release of this press neither springs back nor reports a finished
  // drag.
  if (smoothDragStart && pressed) mDragStarted = false;
  if (!IsRunning()) return;
  InvalidateBounds();
  mShouldMove = ShouldBeMove();
  if (!mShouldMove) return;

  mPressed = pressed;
  if (pressed) {
    StopCoasting();
    DisableSpring();
    mPlane.Press(GetTransform());
  } else if (mDragStarted) {
    // The spring begins before the callback, so a handler that calls SpringBy replaces it with its
    // own.
    if (IsRestricted() && SpringsBack()) RestrictWithinBounds(false);
    onDragFinished();
  }
}

void Z3OVScrollView::Drag() {
  if (!IsRunning() || !mShouldMove) return;
  if (WidgetTouch* touch = EventCamera::CurrentTouch()) touch->clickRule = ClickRule::WhenBarelyMoved;
  if (smoothDragStart && !std::exchange(mDragStarted, true)) {
    // Movement made before the drag is recognised is left out, so that the content does not jump,
    // and the start is reported before the first step.
    mPlane.SkipMovementSoFar();
    onDragStarted();
  }
  if (const std::optional<Vec3> offset = mPlane.Follow()) DragBy(*offset);
}

void Z3OVScrollView::DragBy(Vec3 offset) {
  if (Vec2(offset) != Vec2(0.f)) {
    // The scale belongs to the view's own axes, so the world offset is turned into them and back
    // again.
    offset = GetTransform().TransformDirection(GetTransform().InverseTransformDirection(offset) * scale);
  }
  // With a momentumAmount of 35, an offset of 10 adds 10 * 0.0134 * 35 = 4.69.
  mMomentum += offset * kMomentumPerDrag * momentumAmount;

  if (iOSDragEmulation && glm::length(ConstrainOffset()) > kLeastResistedOffset) {
    MoveAbsolute(offset * kResistance);
    // This halves all the momentum gathered so far, on every drag event out of bounds, so little
    // is left for coasting after a long pull.
    mMomentum *= kResistance;
  } else {
    MoveAbsolute(offset);
  }
  // Without a spring there is nothing to bring the content back later, so it is clamped at once,
  // before the slots are recycled.
  if (IsRestricted() && !SpringsBack()) RestrictWithinBounds(true);
  RecyclePages();
}

void Z3OVScrollView::Scroll(float delta) {
  if (!IsRunning() || scrollWheelFactor == 0.f) return;
  DisableSpring();
  mShouldMove = ShouldBeMove();
  // A turn the other way drops what is left of the old impulse instead of first having to work it
  // off.
  if ((mScroll < 0.f) != (delta < 0.f)) mScroll = 0.f;
  mScroll += scrollWheelFactor * delta;
}

bool Z3OVScrollView::MoveRelative(Vec3 relative) {
  mBasedOnDelta += relative;
  // Rounding goes down for negative values too: 1.5 gives a step of 1 and keeps 0.5, while -0.25
  // gives -1 and keeps 0.75. Depth never makes a step.
  const Vec3 step{glm::floor(Vec2(mBasedOnDelta)), 0.f};
  // Before the callback, whose script may well move the view again.
  mBasedOnDelta -= step;
  if (step != Vec3(0.f)) {
    InvalidateBounds();
    onDragScroll(step);
  }
  return !mBounds;
}

void Z3OVScrollView::MoveAbsolute(Vec3 absolute) { MoveRelative(ToLocalOffset(GetTransform(), absolute)); }

void Z3OVScrollView::SetCurrentMomentum(Vec3 momentum) {
  mMomentum = momentum;
  // Otherwise the late pass would let the momentum fade without moving anything.
  mShouldMove = true;
}

void Z3OVScrollView::OnLateFrame() {
  const float seconds = clocks::UnscaledDeltaTime();
  if (mShouldMove && !mPressed) {
    Coast(seconds);
  } else {
    mScroll = 0.f;
    // Momentum fades while the finger is down, so holding still before letting go leaves little or
    // no coasting.
    spring::Dampen(mMomentum, kMomentumDamping, seconds);
  }
}

void Z3OVScrollView::Coast(float seconds) {
  // The wheel's impulse feeds the momentum over several frames: an impulse of 2 takes 2 * 0.05 =
  // 0.1 off each axis with a scale of 1.
  mMomentum -= scale * (mScroll * kMomentumPerWheel);
  if (glm::length(mMomentum) <= kLeastMomentum) {
    StopCoasting();
    // Coasting stays off until a press, the wheel or SetCurrentMomentum switches it on again.
    mShouldMove = false;
    return;
  }
  mScroll = spring::Towards(mScroll, 0.f, kWheelDamping, seconds);
  MoveAbsolute(spring::Dampen(mMomentum, kMomentumDamping, seconds));
  RecyclePages();
  // Checked on each coasting frame, so content that runs past its edge is clamped or sprung back
  // without waiting for the momentum to end.
  if (IsRestricted()) RestrictWithinBounds(false);
}

void Z3OVScrollView::StopCoasting() {
  mMomentum = Vec3(0.f);
  mScroll = 0.f;
}

void Z3OVScrollView::SpringBy(Vec3 offset) { SpringScroll::Begin(Owner(), offset, kSpringStrength, side); }

void Z3OVScrollView::StopSpring() {
  if (const Ref<SpringScroll> spring = GetComponent<SpringScroll>()) spring->SetEnabled(false);
}

void Z3OVScrollView::SpringDrag() {
  if (IsRunning()) RecyclePages();
}

void Z3OVScrollView::RecyclePages() {
  const Ref<Panel> panel = GetPanel();
  if (side == SideEffect::ScrollLoop && mPaging && panel) mPaging->MoveDrag(panel->FinalClipRegion());
}

void Z3OVScrollView::EnableListSpring(bool isEnabled) {
  if (!mTarget) return;
  if (const Ref<SpringScroll> spring = mTarget->GetComponent<SpringScroll>()) spring->SetEnabled(isEnabled);
}

void Z3OVScrollView::VisitFields(FieldVisitor& field) {
  // Only settings are visited; the momentum, the bounds and the owner are found anew at run time.
  Base::VisitFields(field);
  field("side", side);
  field("restrictWithinPanel", restrictWithinPanel);
  field("disableDragIfFits", disableDragIfFits);
  field("dragEffect", dragEffect);
  field("smoothDragStart", smoothDragStart);
  field("scale", scale);
  field("scrollWheelFactor", scrollWheelFactor);
  field("momentumAmount", momentumAmount);
  field("iOSDragEmulation", iOSDragEmulation);
  field("showScrollBars", showScrollBars);
}

}  // namespace zambro
