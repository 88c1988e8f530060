/*
 * Lays routes as lists of waypoints, each a value with the progress from 0 to 1 at which it is
 * reached, and samples them. Shakes and punches share LaySwings, which sets value and progress
 * together and differs only in the direction it is given. Paths arrive as points without times,
 * and LayPath adds the start, rounds the corners and then times the result, in that order, since
 * rounding changes the distances. Sample relies on the rising progress that both ways produce.
 */
#include "platform/tween/waypoints.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/effect_random.h"

namespace zambro::waypoints {
namespace {

// One swing out and one home; with a single swing the route would never leave zero.
constexpr int kFewestSwings = 2;
// Bounds the route's memory, whatever the vibrato and duration.
constexpr int kMostSwings = 4096;
constexpr float kHalfTurn = 180.f;
constexpr float kSmallestStray = 1e-3f;  // Less than this is rounding, and points nowhere.

// For example, 10 swings a second for half a second make 5, while a duration of 0 still gives 2.
int SwingCount(int vibrato, float seconds) {
  return std::clamp(ToInt(static_cast<float>(vibrato) * seconds), kFewestSwings, kMostSwings);
}

// A dying motion weakens evenly and takes longer over each swing. The last swing leads home.
template <class Direction>
void LaySwings(std::vector<Waypoint>& route, int count, bool dies, Direction direction) {
  route.push_back({});
  for (int swing = 0; swing < count; ++swing) {
    // With 4 swings the shares are 0.25, 0.5, 0.75 and 1. A dying motion multiplies them by 0.4,
    // 0.6, 0.8 and 1, which gives 0.1, 0.3, 0.6 and 1, so the swings last 0.1, 0.2, 0.3 and 0.4.
    // Both kinds end at exactly 1.
    const float share = static_cast<float>(swing + 1) / static_cast<float>(count);
    const float slowing = static_cast<float>(swing + 2) / static_cast<float>(count + 1);
    const float strength = dies ? 1.f - static_cast<float>(swing) / static_cast<float>(count) : 1.f;
    const Vec3 offset = swing + 1 < count ? direction(swing) * strength : Vec3(0.f);
    route.push_back({dies ? share * slowing : share, Vec4(offset, 0.f)});
  }
}

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only bend the way between them.
Vec4 CatmullRom(Vec4 before, Vec4 from, Vec4 to, Vec4 after, float t) {
  const Vec4 cubic = 3.f * (from - to) + after - before;
  const Vec4 square = 2.f * before - 5.f * from + 4.f * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

// The curve is appended behind the original points, which are erased last because each piece still
// needs its neighbours. At either end the missing neighbour is mirrored from the nearest two
// points. Three points at resolution 10 become 21. The route must not be empty.
void Round(std::vector<Waypoint>& route, int resolution) {
  const size_t count = route.size();
  for (size_t i = 0; i + 1 < count; ++i) {
    const Vec4 from = route[i].value;
    const Vec4 to = route[i + 1].value;
    const Vec4 before = i > 0 ? route[i - 1].value : 2.f * from - to;
    const Vec4 after = i + 2 < count ? route[i + 2].value : 2.f * to - from;
    for (int piece = 0; piece < resolution; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(resolution);
      route.push_back({0.f, CatmullRom(before, from, to, after, t)});
    }
  }
  route.push_back(route[count - 1]);
  route.erase(route.begin(), route.begin() + static_cast<ptrdiff_t>(count));
}

}  // namespace

void LayShake(std::vector<Waypoint>& route, Vec3 strength, float seconds, ShakeOptions options) {
  RandomGenerator& random = EffectRandom();
  // 1 for each axis that is shaken and 0 for the others.
  const Vec3 axes = glm::abs(glm::sign(strength));
  Vec3 heading = random.InsideUnitSphere();
  LaySwings(route, SwingCount(options.vibrato, seconds), options.fadeOut, [&](int) {
    // Straying only among the shaken axes gives every swing the full strength.
    const Vec3 back = -heading * axes;
    // Without a shaken axis there is no direction, and normalizing zero would give NaN.
    if (glm::length(back) == 0.f) return Vec3(0.f);
    heading = glm::normalize(back);
    const Vec3 any = random.InsideUnitSphere() * axes;
    // The part of a random vector at right angles to the heading. Turning towards it by the stray
    // angle keeps the heading's length at 1. With one shaken axis nothing is left of it, so the
    // heading simply flips each time.
    const Vec3 aside = any - heading * glm::dot(any, heading);
    const float stray = glm::radians(random.Range(0.f, std::min(options.randomness, kHalfTurn)));
    if (glm::length(aside) > kSmallestStray)
      heading = heading * std::cos(stray) + glm::normalize(aside) * std::sin(stray);
    return heading * strength;
  });
}

// With 4 swings, a punch of 10 and full elasticity, the offsets are 10, -7.5, 5 and 0.
void LayPunch(std::vector<Waypoint>& route, Vec3 punch, float seconds, PunchOptions options) {
  LaySwings(route, SwingCount(options.vibrato, seconds), true,
            [&](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(options.elasticity); });
}

float LayPath(std::vector<Waypoint>& route, Vec4 start, int resolution) {
  // A first point equal to the start is not doubled, which would add a step of no length.
  if (route.empty() || route.front().value != start) route.insert(route.begin(), {0.f, start});
  if (resolution > 0) Round(route, resolution);

  float length = 0.f;
  for (size_t i = 1; i < route.size(); ++i) {
    length += glm::distance(route[i - 1].value, route[i].value);
    route[i].progress = length;
  }
  // Legs of 3 and 1 give progress 0, 0.75 and 1. If all points coincide, each gets 0 instead of a
  // division by zero.
  for (Waypoint& point : route) point.progress = length > 0.f ? point.progress / length : 0.f;
  return length;
}

// Finds the first waypoint beyond `progress`, so the two ends of the leg never share a progress
// and the division is sound. Progress of 1 finds none and gives the last value. The route needs at
// least one waypoint.
Vec4 Sample(std::span<const Waypoint> route, float progress, const Easing& easing) {
  const auto to = std::ranges::upper_bound(route, progress, {}, &Waypoint::progress);
  if (to == route.begin()) return to->value;
  if (to == route.end()) return route.back().value;
  const Waypoint& from = *(to - 1);
  return Lerp(from.value, to->value, easing((progress - from.progress) / (to->progress - from.progress)));
}

}  // namespace zambro::waypoints
