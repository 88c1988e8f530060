// Keeps the board's three booster buttons up to date, and starts a booster's show when a script asks.
#pragma once

#include <cstdint>

#include "platform/assets/asset.h"
#include "platform/base/object.h"
#include "puzzle/model/booster_stock.h"

struct lua_State;

namespace zambro {

class SceneObject;
class Sprite;

class BoosterManager {
 public:
  static BoosterManager& SingleInstance();

  // Finds the buttons, and draws their locks and counts.
  static void Prepare();
  // Forgets them.
  static void CacheButton();
  static Ref<SceneObject> GetBoosterButton(BoosterTypeEnum type);
  // Redraws a button after its count has changed. Nothing for a null item.
  static void CheckAmountOfBoosterButtonStatus(const BoosterItem* Booster, bool SendToLua);

  static bool IsBoosterLocked(BoosterTypeEnum type);

  // The ghost of a brick colour. Null for an id that has none.
  static AssetPtr<Sprite> GetHayaletSprite(int32_t colorId);
  static void ChangeBoosterBackgroundDominantColor(int32_t colorId);

  // Each does nothing unless the board is at rest. The booster leaves the stock when its show ends.
  static void UseElectricBooster();
  static void UseCleanColors();
  static void UseSmashBlocks();

  static void Register(lua_State* L);

 private:
  Ref<SceneObject> mBlowingBoosterButton;
  Ref<SceneObject> mCleanColorBoosterButton;
  Ref<SceneObject> mWrenchBoosterButton;
};

}  // namespace zambro
