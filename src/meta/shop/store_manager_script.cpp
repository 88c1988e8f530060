// The script module "PlumoStore".
#include "board_view/effects/currency_fly.h"
#include "meta/shop/store_item.h"
#include "meta/shop/store_manager.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

// Takes the shop and a store id, and returns the entry's scene object rather than the component. A
// null shop and an unknown id both give nil.
int TOLUA_GetBuyItem(lua_State*) {
  const Ref<StoreManager> shop = Get<StoreManager>(1);
  const Ref<GlueStoreItem> offer = shop ? shop->FindItem(Get<int32_t>(2)) : nullptr;
  if (!offer) return PutNil();
  return Put(offer->GameObject());
}

int TOLUA_ApplyLanguage(lua_State*) {
  if (const Ref<StoreManager> shop = Get<StoreManager>(1)) shop->ApplyLanguage();
  return 0;
}

int TOLUA_GetBoosterRandom(lua_State*) {
  constexpr int32_t kCount = 1;
  return Put(StoreManager::GetBoosterRandom(), kCount);
}

// The arguments are the parent, the shape, and the start and end positions, in that order.
int TOLUA_BoosterFlyMove(lua_State*) {
  StoreManager::BoosterFlyMove(Get<SceneObject>(1), Get<int32_t>(2), Get<Vec3>(3), Get<Vec3>(4));
  return 0;
}

// Nil for the function flies without telling anyone the end.
int TOLUA_CoinFlyingMove(lua_State*) {
  LuaFunction onFinish = Get<LuaFunction>(5);
  std::function<void()> finish;
  // The closure owns the Lua function, because the local is gone long before the flight ends.
  // Without a function, finish stays empty.
  if (onFinish) finish = [onFinish = std::move(onFinish)] { VCall(onFinish); };
  // The script's number is cast to the currency type without a range check, so scripts must pass a
  // value that the enum has.
  return Put(
      RFX4_CurrencyFlyCtrl::PlayGet(nullptr, static_cast<RFX4_CurrencyFlyCtrl::CurrencyType>(Get<int32_t>(1)),
                                    Get<int64_t>(2), Get<Vec3>(3), Get<Vec3>(4), nullptr, std::move(finish)));
}

// Returns the seconds still to wait, which go below zero once the wait is over, so scripts should
// compare with zero and not test for equality.
int TOLUA_WatchChestAdLastTime(lua_State*) { return Put(StoreManager::WatchChestAdLastTime()); }

int TOLUA_WatchDiamondAdLastTime(lua_State*) { return Put(StoreManager::WatchDiamondAdLastTime()); }

int TOLUA_WriteChestAdLastTime(lua_State*) {
  StoreManager::WriteChestAdLastTime();
  return 0;
}

int TOLUA_WriteDiamondAdLastTime(lua_State*) {
  StoreManager::WriteDiamondAdLastTime();
  return 0;
}

}  // namespace

void StoreManager::Register(lua_State*) {
  // The scope is held in a local so that it lasts until the functions below are registered.
  const auto scope = RgsM(libName);
  // These strings are the names that scripts call, so renaming one breaks its callers without a
  // compile error.
  FunctionX("GetBuyItem", TOLUA_GetBuyItem);
  FunctionX("ApplyLanguage", TOLUA_ApplyLanguage);
  FunctionX("GetBoosterRandom", TOLUA_GetBoosterRandom);
  FunctionX("BoosterFlyMove", TOLUA_BoosterFlyMove);
  FunctionX("CoinFlyingMove", TOLUA_CoinFlyingMove);
  FunctionX("WatchChestAdLastTime", TOLUA_WatchChestAdLastTime);
  FunctionX("WatchDiamondAdLastTime", TOLUA_WatchDiamondAdLastTime);
  FunctionX("WriteChestAdLastTime", TOLUA_WriteChestAdLastTime);
  FunctionX("WriteDiamondAdLastTime", TOLUA_WriteDiamondAdLastTime);
}

}  // namespace zambro
