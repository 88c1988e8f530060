// The kinds of tween. Each runs from the value that it finds when it starts:
//
//   tween::Sequence()
//       .SetId(mTweenId)
//       .Append(tween::Scale(GetTransform(), 1.2f, kPopSeconds).SetEase(Ease::OutBack))
//       .Append(tween::Alpha(mLabel, 0.f, kFadeSeconds))
//       .OnComplete({this, [this] { Hide(); }});
#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <utility>

#include "platform/animation/tint.h"
#include "platform/base/math.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace zambro {

enum class Axis { X, Y, Z };
enum class PathType { Linear, CatmullRom };

struct ShakeOptions {
  int vibrato = 10;         // Swings a second.
  float randomness = 90.f;  // How many degrees a swing may stray from straight back.
  bool fadeOut = true;
};

struct PunchOptions {
  int vibrato = 10;        // Swings a second; there are never fewer than out and back.
  float elasticity = 1.f;  // From 0 to 1: how far it swings to the other side.
};

namespace tween {

inline constexpr int kDefaultPathResolution = 10;

TweenSequence Sequence();

// Any number. The owner is the target, and the functions are called only while it exists.
Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(Ref<Object> owner, std::function<float()> get, float to, float seconds,
            std::function<void(float)> set);
// Up to four numbers at once.
Tween Values(Ref<Object> owner, std::function<Vec4()> get, Vec4 to, float seconds,
             std::function<void(Vec4)> set);

Tween Move(Ref<Transform> transform, Vec3 to, float seconds);
Tween LocalMove(Ref<Transform> transform, Vec3 to, float seconds);
Tween LocalMove(Ref<Transform> transform, Axis axis, float to, float seconds);
// Adds to whatever else moves the object meanwhile.
Tween BlendableLocalMoveBy(Ref<Transform> transform, Vec3 offset, float seconds);

Tween Scale(Ref<Transform> transform, Vec3 to, float seconds);
Tween Scale(Ref<Transform> transform, float to, float seconds);
Tween Scale(Ref<Transform> transform, Axis axis, float to, float seconds);

// Each angle is reached the shorter way round, but one of 360 degrees or more is turned through in full.
Tween Rotate(Ref<Transform> transform, Vec3 degrees, float seconds);
Tween LocalRotate(Ref<Transform> transform, Vec3 degrees, float seconds);

// These are local, and end where they began. Shakes draw nothing from the game's random sequence.
Tween ShakePosition(Ref<Transform> transform, Vec3 strength, float seconds, ShakeOptions options = {});
Tween ShakeRotation(Ref<Transform> transform, Vec3 degrees, float seconds, ShakeOptions options = {});
Tween PunchPosition(Ref<Transform> transform, Vec3 punch, float seconds, PunchOptions options = {});

// From where the object is through a copy of the points, at an even speed before easing. A curve is made of
// `resolution` pieces from each point to the next.
Tween Path(Ref<Transform> transform, std::span<const Vec3> points, float seconds,
           PathType type = PathType::Linear, int resolution = kDefaultPathResolution);
Tween LocalPath(Ref<Transform> transform, std::span<const Vec3> points, float seconds,
                PathType type = PathType::Linear, int resolution = kDefaultPathResolution);

// Of anything with GetColor and SetColor.
template <class T>
Tween Tint(Ref<T> object, Color to, float seconds) {
  const auto get = [object] { return ToVec4(object->GetColor()); };
  const auto set = [object](Vec4 value) { object->SetColor(ToColor(value)); };
  return Values(object, get, ToVec4(to), seconds, set);
}

// Of anything with GetAlpha and SetAlpha, or else with a colour.
template <class T>
Tween Alpha(Ref<T> object, float to, float seconds) {
  const auto get = [object] { return Vec4(AlphaOf(*object), 0.f, 0.f, 0.f); };
  const auto set = [object](Vec4 value) { SetAlphaOf(*object, value.x); };
  return Values(object, get, {to, 0.f, 0.f, 0.f}, seconds, set);
}

template <std::derived_from<Object> T>
Tween Tint(T& object, Color to, float seconds) {
  return Tint(Ref<T>(object), to, seconds);
}

template <std::derived_from<Object> T>
Tween Alpha(T& object, float to, float seconds) {
  return Alpha(Ref<T>(object), to, seconds);
}

}  // namespace tween
}  // namespace zambro
