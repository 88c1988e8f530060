// The pointers that guide the first move and the first building, and the end of the tutorial.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"
#include "platform/base/object.h"

struct lua_State;

namespace zambro {

class SceneObject;

class TutorialManager {
 public:
  // The cell of the brick that the player is to slide.
  static constexpr int32_t kFirstMoveRow = 1;
  static constexpr int32_t kFirstMoveColumn = 0;

  static void Register(lua_State* L);

  // The id of every pointer's tween, so that a new one ends the last.
  static const std::string& StringIdForTuto();

  static void ShowTutorialAnimation(Ref<SceneObject> curtainParent);
  // Positions are the brick's, in the world.
  static void ShowTutorialFingerAnimation(Ref<SceneObject> curtainParent, Vec3 position);
  static void ShowDestinationShadow(Vec3 position);
  static void ShowArrow(Vec3 position, int32_t brickLength);
  static void DestroyTutorialAnimation();

  // Tells the scripts, which answer with EndTutorialLogically.
  static void ShowTutorialEndWithCurtainAnimation();
  static void EndTutorialLogically();

  static void TribeRadarAnimation(Ref<SceneObject> arrow, Vec3 position);
};

}  // namespace zambro
