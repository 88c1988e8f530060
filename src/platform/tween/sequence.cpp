// Laying out a sequence's time line.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/tween/tween_state.h"
#include "platform/tween/tweens.h"

namespace zambro {
namespace {

// Entries and lengths are fixed once playing begins, and a nested tween already has its place in a
// parent's time line.
void RequireOpen(const TweenState& state) {
  if (state.mHasStarted || state.mIsNested) {
    throw std::logic_error("a tween that has started or is in a sequence cannot be rearranged");
  }
}

void AddEntry(TweenState& sequence, TweenState::Entry entry, double length) {
  RequireOpen(sequence);
  // The sequence lasts until its latest end, so a short entry inside it changes nothing.
  sequence.mDuration = std::max(sequence.mDuration, entry.start + length);
  // Keeps entries sorted by start, with equal starts in the order they were added. MovePlayhead
  // walks them in this order.
  const auto place = std::ranges::upper_bound(sequence.mEntries, entry.start, {}, &TweenState::Entry::start);
  sequence.mEntries.insert(place, std::move(entry));
}

// A handle whose tween has ended gives null and is ignored.
void AddTween(TweenState& sequence, double start, TweenState* tween) {
  if (tween == nullptr) return;
  RequireOpen(*tween);
  if (tween == &sequence || tween->mLoops == kEndlessLoops || tween->mIsSpeedBased) {
    throw std::logic_error("a sequence can only hold tweens of a known length");
  }
  // The delay moves the entry instead of lengthening it: a start of 2, a delay of 0.5 and three
  // loops of 1 s fill 2.5 to 5.5.
  AddEntry(sequence, {start + tween->mDelay, tween}, tween->PlayTime());
  // Set last, so a refused tween still plays by itself. From here on Update passes it over and the
  // sequence drives it.
  tween->mIsNested = true;
}

}  // namespace

TweenSequence tween::Sequence() {
  TweenState& state = TweenState::Create();
  state.mIsSequence = true;
  state.mEasing.ease = Ease::Linear;
  return TweenSequence(state);
}

TweenSequence TweenSequence::Append(Tween tween) const {
  // After appending 1 s and joining 2 s, the next Append starts at 2, and later joins start there
  // too.
  if (TweenState* state = Live()) state->mJoinTime = state->mDuration;
  return Join(tween);
}

TweenSequence TweenSequence::Join(Tween tween) const {
  if (TweenState* state = Live()) AddTween(*state, state->mJoinTime, tween.Live());
  return *this;
}

TweenSequence TweenSequence::Insert(float seconds, Tween tween) const {
  // Leaves the join time alone, so a following Join still goes with the last append.
  if (TweenState* state = Live()) AddTween(*state, std::max(0.f, seconds), tween.Live());
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  if (TweenState* state = Live()) {
    RequireOpen(*state);
    // A Join after an interval starts with the gap, not after it.
    state->mJoinTime = state->mDuration;
    state->mDuration += std::max(0.f, seconds);
  }
  return *this;
}

TweenSequence TweenSequence::AppendCallback(Callback<> callback) const {
  if (TweenState* state = Live()) {
    state->mJoinTime = state->mDuration;
    // Has no length, so the next append starts at the same moment.
    AddEntry(*state, {state->mDuration, nullptr, std::move(callback)}, 0.0);
  }
  return *this;
}

TweenSequence TweenSequence::InsertCallback(float seconds, Callback<> callback) const {
  if (TweenState* state = Live())
    AddEntry(*state, {std::max(0.f, seconds), nullptr, std::move(callback)}, 0.0);
  return *this;
}

}  // namespace zambro
