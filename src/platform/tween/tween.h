// Handles to tweens and sequences, and the ways to end them. tween/tweens.h makes them.
//
// A tween plays by itself from the next tween phase on, and is removed when it ends. It also ends when what
// it animates or its target is destroyed; deactivation does not stop it. Callbacks may make and end tweens.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/callback.h"
#include "platform/base/object.h"
#include "platform/tween/ease.h"

namespace zambro {

class Curve;
struct TweenState;

inline constexpr int kEndlessLoops = -1;

enum class LoopType { Restart, Yoyo };

// Whether a jump to the end makes the calls on the way there, the completion callback among them.
enum class Callbacks { Skip, Run };

// What tweens are found by: a text, or an object. It only views its text.
struct TweenKey {
  template <std::convertible_to<std::string_view> Text>
  TweenKey(const Text& id) : text(id) {}
  template <class T>
  TweenKey(const Ref<T>& object) : objectId(object.Id()) {}
  TweenKey(const Object& object) : objectId(object.Id()) {}
  TweenKey(const Object* object) : objectId(object != nullptr ? object->Id() : 0) {}

  std::string_view text;
  int32_t objectId = 0;
};

// Settings chosen before their tween exists.
struct TweenSettings {
  Ease ease = kDefaultEase;
  float delay = 0.f;
  Callback<> onStart;
  Callback<> onComplete;
  Callback<> onKill;
};

// What a Tween and a TweenSequence share. It is cheap to copy, and does nothing once its tween has ended.
template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenState& state);

  // Also true of an empty handle. A routine that yields the handle waits for this.
  bool IsFinished() const { return Live() == nullptr; }
  // The delay and all loops, in seconds.
  float Duration() const;

  // Ends it where it stands.
  void Kill() const;
  // Ends it at its end values. An endless one stops after the present loop, or round trip for a yoyo.
  void Complete(Callbacks callbacks = Callbacks::Skip) const;

  // A sequence is linear unless told otherwise; a shake or punch eases each of its swings.
  Self SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  // The curve's keys span the whole duration.
  Self SetEase(const Curve& curve) const;
  // Passes once, before the first loop. The start values are read after it.
  Self SetDelay(float seconds) const;
  // Each way of a yoyo counts as one loop.
  Self SetLoops(int count, LoopType type = LoopType::Restart) const;
  Self SetTimeScale(float scale) const;
  Self SetUnscaledTime(bool isUnscaled = true) const;
  // Takes the duration as a speed, in units a second.
  Self SetSpeedBased(bool isSpeedBased = true) const;
  // Writes whole numbers only.
  Self SetSnapping(bool snaps = true) const;
  Self SetId(TweenKey id) const;
  // A tween's target starts as the object that it animates; a sequence has none.
  Self SetTarget(Ref<Object> target) const;
  Self Apply(const TweenSettings& settings) const;

  Self OnStart(Callback<> callback) const;
  Self OnUpdate(Callback<> callback) const;
  Self OnComplete(Callback<> callback) const;
  // Called when the tween ends in any way that leaves out its completion callback: exactly one of them runs.
  Self OnKill(Callback<> callback) const;

 protected:
  template <class Other>
  explicit TweenHandle(const TweenHandle<Other>& other) : mState(other.mState), mUse(other.mUse) {}

  TweenState* Live() const;

 private:
  template <class Other>
  friend class TweenHandle;
  friend class TweenSequence;

  template <class Change>
  Self With(const Change& change) const;

  TweenState* mState = nullptr;
  uint64_t mUse = 0;
};

class TweenSequence;

class Tween : public TweenHandle<Tween> {
 public:
  using TweenHandle::TweenHandle;
  Tween(const TweenSequence& sequence);
};

// Tweens and calls on one time line, which must be complete before it starts to play. A tween that is put in
// belongs to the sequence: it keeps its ease, delay, loops and callbacks, and is no longer found by its id or
// target. One that has started, is endless or is speed-based is refused with an exception.
//
// The sequence ends early when all that it animates is destroyed. Calls are made on forward passes only.
class TweenSequence : public TweenHandle<TweenSequence> {
 public:
  using TweenHandle::TweenHandle;

  TweenSequence Append(Tween tween) const;
  // Starts along with what was appended last.
  TweenSequence Join(Tween tween) const;
  TweenSequence Insert(float seconds, Tween tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(Callback<> callback) const;
  TweenSequence InsertCallback(float seconds, Callback<> callback) const;
};

inline Tween::Tween(const TweenSequence& sequence) : TweenHandle(sequence) {}

extern template class TweenHandle<Tween>;
extern template class TweenHandle<TweenSequence>;

namespace tween {

// These act on every tween that has the key as its id or as its target, and return how many had. A tween
// that one of their callbacks makes is left alone.
int Kill(TweenKey key);
int Complete(TweenKey key, Callbacks callbacks = Callbacks::Skip);
// How many play with the key as their id or as their target, a sequence counting as one.
int Count(TweenKey key);

// Makes room in advance. More tweens than that still play.
void SetCapacity(size_t tweens, size_t sequences);
// A sequence counts as one.
size_t ActiveCount();

// For the frame loop.
void Update();
// Drops every tween without any callback.
void Reset();

}  // namespace tween
}  // namespace zambro
