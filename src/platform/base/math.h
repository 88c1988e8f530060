// Vectors, colours and rectangles, and the number conversions that all game arithmetic shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zambro {

// These start uninitialised: write `Vec3 v{}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

// Angles are degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
inline Quat RotationZ(float degrees) { return FromEuler({0.f, 0.f, degrees}); }

struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
    return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

// Its origin is the bottom left corner.
struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{};
  Vec3 direction{0.f, 0.f, 1.f};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float MoveTowards(float value, float target, float maxStep) {
  return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

// Truncates towards zero and saturates; NaN gives 0.
template <std::integral Int = int32_t>
Int ToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

// An exact half goes to the even number.
inline int32_t RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int32_t FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return ToInt(std::ceil(value)); }

// Sums and differences that wrap around, as those of the millisecond clock must.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrappingSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace zambro
