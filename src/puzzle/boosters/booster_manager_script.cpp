// The script module "BoosterManager": using a booster, and setting the stock.
#include "core/save/game_save.h"
#include "puzzle/boosters/booster_manager.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

constexpr int kAccepted = 0;
constexpr int kLocked = -1;
constexpr int kOutOfStock = -2;

// An accepted request starts nothing while the board is busy.
template <BoosterTypeEnum type, void (*Use)()>
int RequestUse(lua_State*) {
  if (BoosterManager::IsBoosterLocked(type)) return Put(kLocked);
  if (GameSave::FindBoosterItem(type)->Count <= 0) return Put(kOutOfStock);
  Use();
  return Put(kAccepted);
}

// The stock is saved with its next use, or the next present.
template <BoosterTypeEnum type>
int SetCount(lua_State*) {
  BoosterItem* item = GameSave::FindBoosterItem(type);
  if (item == nullptr) return 0;
  item->Count = Get<int32_t>(1);
  BoosterManager::CheckAmountOfBoosterButtonStatus(item, false);
  return 0;
}

int TOLUA_TestForPrepare(lua_State*) {
  BoosterManager::Prepare();
  return 0;
}

}  // namespace

void BoosterManager::Register(lua_State*) {
  using enum BoosterTypeEnum;
  const auto scope = RgsM("BoosterManager");
  FunctionX("ClickToUseElectric", RequestUse<BlowingBrick, UseElectricBooster>);
  FunctionX("ClickToCleanColors", RequestUse<CleanColor, UseCleanColors>);
  FunctionX("ClickToUseSmasher", RequestUse<WrenchBoard, UseSmashBlocks>);
  FunctionX("TestForPrepare", TOLUA_TestForPrepare);
  FunctionX("BlowingItemCount", SetCount<BlowingBrick>);
  FunctionX("CleanColorItemCount", SetCount<CleanColor>);
  FunctionX("WrenchBoardItemCount", SetCount<WrenchBoard>);
}

}  // namespace zambro
