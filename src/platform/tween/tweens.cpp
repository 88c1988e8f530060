/*
 * Builds tweens and hands each back as a Tween handle on a freshly created TweenState. The
 * functions for whole vectors of a transform go through Make with a Channel, which supplies the
 * closures that read and write the value; single axes and free values go through Values, which
 * takes its closures from the caller. Nothing is read from the subject while a tween is being
 * built, as the closures are only stored. Shakes and punches get their finished route here, but a
 * path gets only its bare points.
 */
#include "platform/tween/tweens.h"

#include <algorithm>

#include "platform/tween/tween_state.h"
#include "platform/tween/waypoints.h"

namespace zambro::tween {
namespace {

using Kind = Motion::Kind;

// One of a transform's vectors.
struct Channel {
  // Lambdas without captures convert to these plain function pointers, so a channel can be a
  // compile-time constant and a template argument. The constants below last for the whole program,
  // which lets Make's closures hold a channel by reference after Make has returned.
  Vec3 (*get)(const Transform&);
  void (*set)(Transform&, Vec3);
};

constexpr Channel kPosition{[](const Transform& t) { return t.Position(); },
                            [](Transform& t, Vec3 value) { t.SetPosition(value); }};
constexpr Channel kLocalPosition{[](const Transform& t) { return t.LocalPosition(); },
                                 [](Transform& t, Vec3 value) { t.SetLocalPosition(value); }};
constexpr Channel kLocalScale{[](const Transform& t) { return t.LocalScale(); },
                              [](Transform& t, Vec3 value) { t.SetLocalScale(value); }};
// World angles are worked out from the rotation at each read and turned back into one at each
// write, while the local ones below use the transform's own Euler functions.
constexpr Channel kAngles{[](const Transform& t) { return ToEuler(t.Rotation()); },
                          [](Transform& t, Vec3 value) { t.SetRotation(FromEuler(value)); }};
constexpr Channel kLocalAngles{[](const Transform& t) { return t.LocalEulerAngles(); },
                               [](Transform& t, Vec3 value) { t.SetLocalEulerAngles(value); }};

// The common first step of every tween here. The subject also becomes the target, and a negative
// duration becomes 0. The motion has no reader or writer yet, so each caller must set both before
// the state is played.
TweenState& Make(Ref<Object> subject, Kind kind, Vec4 end, float seconds) {
  TweenState& state = TweenState::Create();
  state.mSubject = state.mTarget = subject;
  state.mDuration = std::max(0.f, seconds);
  state.mMotion.mKind = kind;
  state.mMotion.mEnd = end;
  return state;
}

// Plain pointers keep these functions small enough to need no memory of their own. They are safe, since a
// tween touches its value only while its subject exists.
TweenState& Make(Ref<Transform> transform, const Channel& channel, Kind kind, Vec3 end, float seconds) {
  // Motions work on four numbers, so a vector travels in the first three and the fourth stays 0.
  TweenState& state = Make(transform, kind, Vec4(end, 0.f), seconds);
  state.mMotion.mRead = [t = transform.Get(), &channel] { return Vec4(channel.get(*t), 0.f); };
  state.mMotion.mWrite = [t = transform.Get(), &channel](Vec4 value) { channel.set(*t, Vec3(value)); };
  return state;
}

// The channel is a template argument rather than a capture, so each closure holds just a pointer
// and an index.
template <const Channel& kChannel>
Tween AlongAxis(Ref<Transform> transform, Axis axis, float to, float seconds) {
  // Relies on Axis listing X, Y and Z in the order of a vector's components, 0 to 2.
  const auto index = static_cast<int>(axis);
  const auto get = [t = transform.Get(), index] { return Vec4(kChannel.get(*t)[index], 0.f, 0.f, 0.f); };
  const auto set = [t = transform.Get(), index](Vec4 value) {
    // The vector is read afresh at each write, so the other two axes keep whatever was set on them
    // meanwhile. Two tweens can thus move x and y of one object at once.
    Vec3 whole = kChannel.get(*t);
    whole[index] = value.x;
    kChannel.set(*t, whole);
  };
  // Whichever axis is meant, its number travels in x of the Vec4, so the end value goes there too.
  return Values(transform, get, {to, 0.f, 0.f, 0.f}, seconds, set);
}

// The whole route is drawn at random here, once, from the duration as given. The waypoints are
// offsets, not places, so the object's present position or angle plays no part in them.
Tween Shake(Ref<Transform> transform, const Channel& channel, Vec3 strength, float seconds,
            ShakeOptions options) {
  TweenState& state = Make(transform, channel, Kind::Swings, strength, seconds);
  waypoints::LayShake(state.mMotion.mWaypoints, strength, seconds, options);
  return Tween(state);
}

// Copies the points, as the span does not own them and the tween outlives the call. Their progress
// is left at 0, because times depend on distances and those on the starting point;
// waypoints::LayPath works them out.
Tween Follow(Ref<Transform> transform, const Channel& channel, std::span<const Vec3> points, float seconds,
             PathType type, int resolution) {
  TweenState& state = Make(transform, channel, Kind::Path, {}, seconds);
  for (const Vec3 point : points) state.mMotion.mWaypoints.push_back({0.f, Vec4(point, 0.f)});
  // A linear path ignores the resolution it was given and leaves the motion's own setting
  // untouched.
  if (type == PathType::CatmullRom) state.mMotion.mCurveResolution = resolution;
  return Tween(state);
}

}  // namespace

// The start is a constant, so the owner's present value is never asked for. A lambda does not
// convert to float, which is why this call picks the overload below and not itself.
Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Value(owner, [from] { return from; }, to, seconds, std::move(set));
}

// Wraps the single number as x of a Vec4 in both directions; the other three components are always
// 0.
Tween Value(Ref<Object> owner, std::function<float()> get, float to, float seconds,
            std::function<void(float)> set) {
  return Values(
      owner, [read = std::move(get)] { return Vec4(read(), 0.f, 0.f, 0.f); }, {to, 0.f, 0.f, 0.f}, seconds,
      [write = std::move(set)](Vec4 value) { write(value.x); });
}

// Value, the single-axis tweens, and Tint and Alpha in the header all end up here. Both functions
// are moved into the state, which keeps them and what they captured.
Tween Values(Ref<Object> owner, std::function<Vec4()> get, Vec4 to, float seconds,
             std::function<void(Vec4)> set) {
  TweenState& state = Make(owner, Kind::To, to, seconds);
  state.mMotion.mRead = std::move(get);
  state.mMotion.mWrite = std::move(set);
  return Tween(state);
}

Tween Move(Ref<Transform> transform, Vec3 to, float seconds) {
  return Tween(Make(transform, kPosition, Kind::To, to, seconds));
}

Tween LocalMove(Ref<Transform> transform, Vec3 to, float seconds) {
  return Tween(Make(transform, kLocalPosition, Kind::To, to, seconds));
}

Tween LocalMove(Ref<Transform> transform, Axis axis, float to, float seconds) {
  return AlongAxis<kLocalPosition>(transform, axis, to, seconds);
}

// The end is an amount to add and not a place, hence Offset where LocalMove has To.
Tween BlendableLocalMoveBy(Ref<Transform> transform, Vec3 offset, float seconds) {
  return Tween(Make(transform, kLocalPosition, Kind::Offset, offset, seconds));
}

Tween Scale(Ref<Transform> transform, Vec3 to, float seconds) {
  return Tween(Make(transform, kLocalScale, Kind::To, to, seconds));
}

Tween Scale(Ref<Transform> transform, float to, float seconds) { return Scale(transform, Vec3(to), seconds); }

Tween Scale(Ref<Transform> transform, Axis axis, float to, float seconds) {
  return AlongAxis<kLocalScale>(transform, axis, to, seconds);
}

// Differs from LocalRotate only in the channel: this one turns in world angles.
Tween Rotate(Ref<Transform> transform, Vec3 degrees, float seconds) {
  return Tween(Make(transform, kAngles, Kind::Turn, degrees, seconds));
}

Tween LocalRotate(Ref<Transform> transform, Vec3 degrees, float seconds) {
  return Tween(Make(transform, kLocalAngles, Kind::Turn, degrees, seconds));
}

Tween ShakePosition(Ref<Transform> transform, Vec3 strength, float seconds, ShakeOptions options) {
  return Shake(transform, kLocalPosition, strength, seconds, options);
}

Tween ShakeRotation(Ref<Transform> transform, Vec3 degrees, float seconds, ShakeOptions options) {
  return Shake(transform, kLocalAngles, degrees, seconds, options);
}

// Same steps as Shake, but with a route that holds no chance, so equal arguments give equal
// punches.
Tween PunchPosition(Ref<Transform> transform, Vec3 punch, float seconds, PunchOptions options) {
  TweenState& state = Make(transform, kLocalPosition, Kind::Swings, punch, seconds);
  waypoints::LayPunch(state.mMotion.mWaypoints, punch, seconds, options);
  return Tween(state);
}

Tween Path(Ref<Transform> transform, std::span<const Vec3> points, float seconds, PathType type,
           int resolution) {
  return Follow(transform, kPosition, points, seconds, type, resolution);
}

Tween LocalPath(Ref<Transform> transform, std::span<const Vec3> points, float seconds, PathType type,
                int resolution) {
  return Follow(transform, kLocalPosition, points, seconds, type, resolution);
}

}  // namespace zambro::tween
