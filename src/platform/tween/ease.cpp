#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text/strings.h"

namespace zambro {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// From InSine to InOutBounce the eases come as three forms of each family, in these orders.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

// The InOut forms are squeezed into half the time, and these keep their swing like that of the others.
constexpr float kInOutBackReach = 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;

float Decay(float t) { return std::exp2(10.f * (t - 1.f)); }

float InElastic(float t, float amplitude, float period) {
  amplitude = std::max(amplitude, 1.f);
  return -amplitude * Decay(t) * std::sin((t - 1.f) * 2.f * kPi / period - std::asin(1.f / amplitude));
}

// A fall and three hops, each half as long and a quarter as high as the one before.
float OutBounce(float t) {
  constexpr float kFallsInAll = 2.75f;
  float time = t * kFallsInAll;
  float halfHop = 1.f;
  while (time > halfHop && halfHop > 1.f / 8.f) {
    time -= halfHop * 1.5f;
    halfHop /= 2.f;
  }
  return 1.f - halfHop * halfHop + time * time;
}

float In(Family family, Form form, float t, float overshoot) {
  switch (family) {
    case Family::Sine: return 1.f - std::cos(t * kPi / 2.f);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return Decay(t);
    case Family::Circ: return 1.f - std::sqrt(1.f - t * t);
    case Family::Elastic:
      return InElastic(t, overshoot, form == Form::InOut ? kInOutElasticPeriod : kElasticPeriod);
    case Family::Back: {
      const float reach = form == Form::InOut ? overshoot * kInOutBackReach : overshoot;
      return t * t * ((reach + 1.f) * t - reach);
    }
    case Family::Bounce: return 1.f - OutBounce(1.f - t);
  }
  return t;
}

// Goes to and fro an odd number of times, so that it arrives at the end.
float Flashing(Ease ease, float t, float overshoot) {
  const float strokes = 2.f * std::ceil((std::max(overshoot, 1.f) - 1.f) / 2.f) + 1.f;
  const float stroke = 1.f - std::abs(std::fmod(t * strokes, 2.f) - 1.f);
  switch (ease) {
    case Ease::InFlash: return ApplyEase(Ease::InQuad, stroke);
    case Ease::OutFlash: return ApplyEase(Ease::OutQuad, stroke);
    case Ease::InOutFlash: return ApplyEase(Ease::InOutQuad, stroke);
    default: return stroke;
  }
}

}  // namespace

std::optional<Ease> ParseEase(std::string_view name) {
  for (const EnumMember& member : EnumMembers(Ease{})) {
    if (text::EqualsIgnoreCase(member.name, name)) return static_cast<Ease>(member.value);
  }
  return std::nullopt;
}

float ApplyEase(Ease ease, float t, float overshoot) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  if (ease == Ease::Linear) return t;
  if (ease >= Ease::Flash) return Flashing(ease, t, overshoot);

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto form = static_cast<Form>(index % kFormCount);
  const auto in = [&](float time) {
    return In(static_cast<Family>(index / kFormCount), form, time, overshoot);
  };
  if (form == Form::In) return in(t);
  if (form == Form::Out) return 1.f - in(1.f - t);
  return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

}  // namespace zambro
