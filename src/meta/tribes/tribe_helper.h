// What the screens of the tribes share, with each other and with the board.
#pragma once

#include "platform/base/object.h"

namespace zambro {

class SceneObject;

class TribeCtrlHelper {
 public:
  // Hands every child back to the pool, the last first. Nothing for a missing node.
  static void EffectCacheByNode(Ref<SceneObject> node);
};

}  // namespace zambro
