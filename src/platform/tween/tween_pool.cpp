// All tweens: their storage, their phase of the frame, and the search by id or target.
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/device/clock.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_state.h"

namespace zambro {
namespace {

struct Pool {
  std::deque<TweenState> mStates;
  std::vector<TweenState*> mFree;
  std::vector<TweenState*> mPlaying;  // In the order they were made. It only grows until it is tidied.
  std::vector<TweenState*> mEnded;
};

// Never destroyed: handles in other statics point into it.
Pool& GetPool() {
  static auto* pool = new Pool;
  return *pool;
}

// The state keeps its buffers for its next use.
void Recycle(TweenState& state) {
  TweenState old = std::exchange(state, {});
  state.mUse = old.mUse + 1;
  for (const TweenState::Entry& entry : old.mEntries) {
    if (entry.tween != nullptr) Recycle(*entry.tween);
  }
  const auto keep = [](auto& buffer, auto& used) {
    used.clear();
    buffer.swap(used);
  };
  keep(state.mTextId, old.mTextId);
  keep(state.mEntries, old.mEntries);
  keep(state.mMotion.mWaypoints, old.mMotion.mWaypoints);
  GetPool().mFree.push_back(&state);
}

void Tidy() {
  Pool& pool = GetPool();
  for (TweenState* state : pool.mPlaying) {
    if (state->mIsOver && !state->mIsNested) pool.mEnded.push_back(state);
  }
  std::erase_if(pool.mPlaying, [](const TweenState* state) { return state->mIsOver || state->mIsNested; });
  // Last, as letting go of a callback can run any destructor, and that may use tweens.
  for (TweenState* state : pool.mEnded) Recycle(*state);
  pool.mEnded.clear();
}

template <class Action>
int ForEachMatch(TweenKey key, Action action) {
  const std::vector<TweenState*>& playing = GetPool().mPlaying;
  int matches = 0;
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    if (!playing[i]->Matches(key)) continue;
    // A callback may change the text that the key views; this tween's id stays as it is.
    if (key.objectId == 0) key.text = playing[i]->mTextId;
    ++matches;
    action(*playing[i]);
  }
  return matches;
}

}  // namespace

TweenState& TweenState::Create() {
  Pool& pool = GetPool();
  if (pool.mFree.empty()) pool.mFree.push_back(&pool.mStates.emplace_back());
  pool.mPlaying.push_back(pool.mFree.back());
  pool.mFree.pop_back();
  return *pool.mPlaying.back();
}

namespace tween {

int Kill(TweenKey key) {
  return ForEachMatch(key, [](TweenState& state) { state.End(); });
}

int Complete(TweenKey key, Callbacks callbacks) {
  return ForEachMatch(key, [callbacks](TweenState& state) { state.Complete(callbacks); });
}

int Count(TweenKey key) {
  return ForEachMatch(key, [](const TweenState&) {});
}

void SetCapacity(size_t tweens, size_t sequences) {
  Pool& pool = GetPool();
  const size_t capacity = tweens + sequences;
  for (auto* list : {&pool.mFree, &pool.mPlaying, &pool.mEnded}) list->reserve(capacity);
  while (pool.mStates.size() < capacity) pool.mFree.push_back(&pool.mStates.emplace_back());
}

size_t ActiveCount() {
  return std::ranges::count_if(GetPool().mPlaying,
                               [](const TweenState* state) { return !state->mIsOver && !state->mIsNested; });
}

void Update() {
  const std::vector<TweenState*>& playing = GetPool().mPlaying;
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    TweenState& state = *playing[i];
    if (state.mIsOver || state.mIsNested) continue;
    state.Advance(state.mIsUnscaled ? clocks::UnscaledDeltaTime() : clocks::DeltaTime());
  }
  Tidy();
}

void Reset() {
  for (TweenState* state : GetPool().mPlaying) state->mIsOver = true;
  Tidy();
}

}  // namespace tween
}  // namespace zambro
