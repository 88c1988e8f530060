// The script module "TribeManager". Missing arguments read as 0, empty texts or nothing, and the functions
// that need an object then do nothing.
#include "board_view/effects/currency_fly.h"
#include "meta/tribes/tribe_data.h"
#include "meta/tribes/tribe_helper.h"
#include "meta/tribes/tribe_manager.h"
#include "scripting/script_api.h"
#include "tables/rows/rows.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

constexpr std::string_view kTribeTag = "Tribe";

// Throws for a text that is no progress object, before anything has changed.
TribeProgress ProgressOfArgument(int index) { return TribeProgress::Parse(Get<std::string>(index)); }

int TOLUA_CreateTribe(lua_State*) {
  const Ref<SceneObject> parent = GetGameObject(1);
  if (!parent) return 0;
  const int32_t tribeId = Get<int32_t>(2);
  TribeManager::CreateTribe(parent, tribeId, ProgressOfArgument(3));
  return 0;
}

int TOLUA_CacheTribe(lua_State*) {
  TribeManager::CacheTribe();
  return 0;
}

int TOLUA_BuildUpgrade(lua_State*) {
  const int32_t levelId = Get<int32_t>(1);
  if (!scene::FindWithTag(kTribeTag) || MBDataBuildList::Find(levelId) == nullptr) return 0;
  if (const Ref<TribeCtrlBase> tribe = TribeManager::GetTribeCtrl()) tribe->BuildUpgrade(levelId);
  return 0;
}

int TOLUA_BonusGemClear(lua_State*) {
  if (const Ref<SceneObject> scroll = GetGameObject(1))
    TribeCtrlHelper::BonusGemClear(scroll, Get<int32_t>(2));
  return 0;
}

// No value at all, which scripts can tell from nil, without a tribe on screen; nil for a tribe that lacks the
// scroll object.
int TOLUA_GetScrollCtrl(lua_State*) {
  const Ref<SceneObject> tribe = scene::FindWithTag(kTribeTag);
  if (!tribe) return 0;
  return Put(M5UIPrefs::GO_FindCall_X(tribe, "ScrollView/ScrollObject"));
}

int TOLUA_GetBonusCtrl(lua_State*) {
  const Ref<SceneObject> scroll = GetGameObject(1);
  if (!scroll) return 0;
  return Put(M5UIPrefs::GO_FindCall_X(scroll, "BonusGemCtrl/" + Get<std::string>(2)));
}

int TOLUA_GetTribeIsComplete(lua_State*) {
  const int32_t tribeId = Get<int32_t>(1);
  return Put(TribeManager::GetTribeIsComplete(tribeId, ProgressOfArgument(2)));
}

int TOLUA_PlayTribeCompleteEffect(lua_State*) {
  TribeManager::PlayTribeCompleteEffect(GetGameObject(1));
  return 0;
}

int TOLUA_PlayGemFlyingMove(lua_State*) {
  const auto kind = static_cast<RFX4_CurrencyFlyCtrl::CurrencyType>(Get<int32_t>(1));
  const int32_t count = Get<int32_t>(2);
  const Vec3 start = Get<Vec3>(3);
  const Vec3 end = Get<Vec3>(4);
  const Callback<> finish = MakeDelegateV(Get<LuaFunction>(5));
  std::function<void()> onFinish;
  if (finish) onFinish = finish;
  return Put(RFX4_CurrencyFlyCtrl::PlayGet(scene::FindWithTag(kTribeTag), kind, count, start, end, nullptr,
                                           std::move(onFinish)));
}

}  // namespace

void TribeManager::Register(lua_State*) {
  const auto scope = RgsM(libName);
  FunctionX("CreateTribe", TOLUA_CreateTribe);
  FunctionX("CacheTribe", TOLUA_CacheTribe);
  FunctionX("BuildUpgrade", TOLUA_BuildUpgrade);
  FunctionX("BonusGemClear", TOLUA_BonusGemClear);
  FunctionX("GetScrollCtrl", TOLUA_GetScrollCtrl);
  FunctionX("GetBonusCtrl", TOLUA_GetBonusCtrl);
  FunctionX("GetTribeIsComplete", TOLUA_GetTribeIsComplete);
  FunctionX("PlayTribeCompleteEffect", TOLUA_PlayTribeCompleteEffect);
  FunctionX("PlayGemFlyingMove", TOLUA_PlayGemFlyingMove);
}

}  // namespace zambro
