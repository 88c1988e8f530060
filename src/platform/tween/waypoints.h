// The routes of shakes, punches and paths. Inside the tween library only.
#pragma once

#include <span>
#include <vector>

#include "platform/tween/motion.h"
#include "platform/tween/tweens.h"

namespace zambro::waypoints {

// These fill an empty route with offsets that begin and end at zero.
void LayShake(std::vector<Waypoint>& route, Vec3 strength, float seconds, ShakeOptions options);
void LayPunch(std::vector<Waypoint>& route, Vec3 punch, float seconds, PunchOptions options);

// Leads the route from `start`, rounds it if `resolution` is above 0, and times it by distance. Returns its
// length.
float LayPath(std::vector<Waypoint>& route, Vec4 start, int resolution);

// `easing` shapes the way from each waypoint to the next.
Vec4 Sample(std::span<const Waypoint> route, float progress, const Easing& easing);

}  // namespace zambro::waypoints
