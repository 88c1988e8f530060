// Turns removed bricks into points and gems, and shows them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"
#include "platform/base/object.h"

namespace zambro {

class SceneObject;

class ScoreManager {
 public:
  // One brick of length `brickScale`, whose object is at `position`.
  static void SetScore(Vec3 position, int32_t brickScale, int32_t multiplier, Color color);
  static void PopBrickScore(Vec3 position, const std::string& text, Color color);
  static void PopBonusMultiplierAnimation(Ref<SceneObject> bonusParent, int32_t multiplier);

  // A bonus brick pays one to four gems.
  static void SetEarnedGem(int32_t brickId);
  // The scripts are told to credit them when the flight is over, even if the game is too.
  static void PopGemAnimationFromBlock(int32_t gems, int32_t brickId);

  static void SaveScoreOnLevelEnd();
  static int32_t GetHighScoreOfTheme();

  // With its thousands set apart.
  static std::string FormatScore(int32_t score);
};

}  // namespace zambro
