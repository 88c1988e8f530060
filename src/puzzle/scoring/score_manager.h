// Turns removed bricks into points, gems and presents, and shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/math.h"
#include "platform/base/object.h"
#include "puzzle/model/present_object.h"

struct lua_State;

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

  // A present brick was cleared: the game's present flies to today's popup, or else to the panel.
  static void SetEarnedPresentBlock(int32_t brickId);
  // These three make it the game's present.
  static void PopPresentGemAnimationFromBlock(const PresentObject& present, int32_t brickId);
  static void PopPresentGemAnimationFromBlockToPopup(const PresentObject& present, int32_t brickId);
  static void PopPresentGemAnimationFromPopupToPresentPanel(const PresentObject& present);
  // Pays it when the flight is over, even if the game is too.
  static void PopPresentGemAnimationFromPresentPanel(const PresentObject& present);
  // The game's present, unless its payout has begun.
  static std::optional<PresentObject> GetUnclaimedPresent();
  // Starts the payout of that one, if any.
  static void PayPendingPresent();
  // Pays now what is still flying to the player, as the app goes before it lands.
  static void PayFlightsInAir();
  static void PresentAdPopupPrepare(Ref<SceneObject> popup);
  // A rising "+" and the amount.
  static void PopPresentGemText(Vec3 position, int32_t amount);

  static void SaveScoreOnLevelEnd();
  static int32_t GetHighScoreOfTheme();

  // With its thousands set apart.
  static std::string FormatScore(int32_t score);

  static void Register(lua_State* L);
};

}  // namespace zambro
