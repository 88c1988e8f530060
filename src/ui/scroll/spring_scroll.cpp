/*
 * Eases a travelled offset from zero towards the target and hands each frame's share to the scroll
 * view as a relative move. Begin resets the run and sets a step callback only for the side effects
 * that scroll, OnFirstFrame finds the view, and Step switches the component off once the offset
 * has arrived or can no longer change.
 */
#include "ui/scroll/spring_scroll.h"

#include <utility>

#include "platform/device/clock.h"
#include "platform/serial/fields.h"
#include "ui/scroll/spring_math.h"

namespace zambro {
namespace {

constexpr float kLeastStep = 0.005f;
constexpr float kArrivalDistance = 0.005f;

}  // namespace

Ref<SpringScroll> SpringScroll::Begin(SceneObject& object, Vec3 target, float strength,
                                      Z3OVScrollView::SideEffect side) {
  using enum Z3OVScrollView::SideEffect;
  SpringScroll& spring = *object.GetOrAddComponent<SpringScroll>();
  spring.target = target;
  spring.strength = strength;
  spring.mLastPos = Vec3(0.f);
  spring.onSpringDrag = nullptr;
  if (side == ScrollUpDown || side == ScrollLoop)
    spring.onSpringDrag = {spring, [&spring] { spring.Step(); }};
  spring.SetEnabled(true);
  return spring;
}

void SpringScroll::OnFirstFrame() {
  mScroll = GetComponent<Z3OVScrollView>();
  if (!onSpringDrag) SetEnabled(false);
}

void SpringScroll::Step() {
  // At strength 10 each millisecond closes 1% of the gap, so a 16 ms frame closes about 15% of it
  // (1 - 0.99^16).
  const Vec3 next = spring::Towards(mLastPos, target, strength, clocks::UnscaledDeltaTime());
  // The exchange stores the new offset and yields the old one, which leaves only this frame's
  // share.
  const Vec3 step = next - std::exchange(mLastPos, next);
  if (mScroll && glm::length(step) > kLeastStep && mScroll->MoveRelative(step)) mScroll->SpringDrag();

  // Far from the origin a float runs out of digits before the spring is close enough, and it stands still.
  const bool isStalled = step == Vec3(0.f) && spring::Milliseconds(clocks::UnscaledDeltaTime()) > 0;
  if (glm::distance(target, mLastPos) > kArrivalDistance && !isStalled) return;
  SetEnabled(false);
  if (!mScroll) return;
  mScroll->MoveRelative(step);
  mScroll->SpringDrag();
}

void SpringScroll::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("target", target);
  field("strength", strength);
}

}  // namespace zambro
