/*
 * Implements the handles through which callers set up and end tweens. A handle is a pointer to a
 * pooled state plus the use number that the state had when the handle was made. Every access goes
 * through Live, which turns a stale handle into null, and the setters reach it through With, so a
 * chain of calls on an ended tween does nothing.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <utility>

#include "platform/tween/tween_state.h"

namespace zambro {

template <class Self>
TweenHandle<Self>::TweenHandle(TweenState& state) : mState(&state), mUse(state.mUse) {}

template <class Self>
TweenState* TweenHandle<Self>::Live() const {
  // Recycling a state raises its use number, so an old handle cannot reach the tween that now
  // occupies it. The pool never frees states, which keeps the pointer readable.
  return mState != nullptr && mState->mUse == mUse && !mState->mIsOver ? mState : nullptr;
}

template <class Self>
template <class Change>
Self TweenHandle<Self>::With(const Change& change) const {
  if (TweenState* state = Live()) change(*state);
  // Returned even when the change was skipped, so that chains go on.
  return static_cast<const Self&>(*this);
}

template <class Self>
float TweenHandle<Self>::Duration() const {
  const TweenState* state = Live();
  // A delay of 0.5 and three loops of 2 s give 6.5. An endless tween with a positive duration
  // gives infinity.
  return state != nullptr ? static_cast<float>(state->mDelay + state->PlayTime()) : 0.f;
}

template <class Self>
void TweenHandle<Self>::Kill() const {
  if (TweenState* state = Live()) state->End();
}

template <class Self>
void TweenHandle<Self>::Complete(Callbacks callbacks) const {
  if (TweenState* state = Live()) state->Complete(callbacks);
}

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease, float overshoot) const {
  // Replaces the whole easing, so a curve set earlier is dropped.
  return With([&](TweenState& state) { state.mEasing = {ease, overshoot}; });
}

template <class Self>
Self TweenHandle<Self>::SetEase(const Curve& curve) const {
  // The ease stays underneath: it serves again if the curve is empty.
  return With([&](TweenState& state) { state.mEasing.curve = curve; });
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.mDelay = std::max(0.f, seconds); });
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    // Any negative count means endless, and 0 plays once.
    state.mLoops = count < 0 ? kEndlessLoops : std::max(count, 1);
    state.mLoopType = type;
  });
}

template <class Self>
Self TweenHandle<Self>::SetTimeScale(float scale) const {
  // At 0 the tween stands still but stays alive. The scale also stretches the delay, as both are
  // measured on the same elapsed time.
  return With([&](TweenState& state) { state.mTimeScale = std::max(0.f, scale); });
}

template <class Self>
Self TweenHandle<Self>::SetUnscaledTime(bool isUnscaled) const {
  return With([&](TweenState& state) { state.mIsUnscaled = isUnscaled; });
}

template <class Self>
Self TweenHandle<Self>::SetSpeedBased(bool isSpeedBased) const {
  // Start turns the speed into a duration once the distance is known: 10 units at 5 a second take
  // 2 s.
  return With([&](TweenState& state) { state.mIsSpeedBased = isSpeedBased; });
}

template <class Self>
Self TweenHandle<Self>::SetSnapping(bool snaps) const {
  return With([&](TweenState& state) { state.mMotion.mSnaps = snaps; });
}

template <class Self>
Self TweenHandle<Self>::SetId(TweenKey id) const {
  return With([&](TweenState& state) {
    // Both halves are written, so a text id replaces an object id and the other way round.
    state.mTextId = id.text;
    state.mObjectId = id.objectId;
  });
}

template <class Self>
Self TweenHandle<Self>::SetTarget(Ref<Object> target) const {
  return With([&](TweenState& state) { state.mTarget = target; });
}

template <class Self>
Self TweenHandle<Self>::Apply(const TweenSettings& settings) const {
  // Every setting is overwritten, so empty callbacks here clear those set before.
  SetEase(settings.ease).SetDelay(settings.delay);
  return OnStart(settings.onStart).OnComplete(settings.onComplete).OnKill(settings.onKill);
}

template <class Self>
Self TweenHandle<Self>::OnStart(Callback<> callback) const {
  // Each event holds one callback; setting another replaces it.
  return With([&](TweenState& state) { state.mOnStart = std::move(callback); });
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(Callback<> callback) const {
  return With([&](TweenState& state) { state.mOnUpdate = std::move(callback); });
}

template <class Self>
Self TweenHandle<Self>::OnComplete(Callback<> callback) const {
  return With([&](TweenState& state) { state.mOnComplete = std::move(callback); });
}

template <class Self>
Self TweenHandle<Self>::OnKill(Callback<> callback) const {
  return With([&](TweenState& state) { state.mOnKill = std::move(callback); });
}

// The member bodies are visible only here, so both kinds of handle are instantiated for the rest
// of the program, as the header's extern declarations expect.
template class TweenHandle<Tween>;
template class TweenHandle<TweenSequence>;

}  // namespace zambro
