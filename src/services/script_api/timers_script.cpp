// Clocks, the latency probe, timers, and the settings of the script heap's collection.

#include <algorithm>

#include "core/app/game_app.h"
#include "core/app/global_timer.h"
#include "core/logging/log.h"
#include "core/profiling/tiny_perf.h"
#include "core/zq/gameware.h"
#include "platform/device/clock.h"
#include "scripting/components/timer_queue.h"
#include "scripting/script_api.h"
#include "services/script_api/game_functions.h"

namespace zambro {
namespace {

constexpr int32_t kMinTrigger = 100;
constexpr int32_t kMaxTrigger = 10000;
constexpr int32_t kMinStep = 2;
constexpr int32_t kMaxStep = 4096;
constexpr double kMillisecondsPerSecond = 1000;

int TOLUA_GetTickCount(lua_State*) { return Put(GameApp::GetTickCount()); }

int TOLUA_GetUpdateTickCount(lua_State*) { return Put(GlobalTimer::instance->tickUpdate); }

int TOLUA_GetPerfTick(lua_State*) {
  // The raw tick is scaled as a double and floored, so the script gets a whole number, exact up to
  // 2^53.
  return Put(std::floor(TinyPerf::cpu_factor * static_cast<double>(TinyPerf::GetTick())));
}

int TOLUA_NetGetPing(lua_State*) {
  return Put(zq_gameware::MyPingByUDP(Get<std::string_view>(1), Get<int32_t>(2)));
}

int TOLUA_CreateTimer(lua_State*) {
  const auto update = Get<LuaFunction>(1);
  // A missing function is refused here, where the script that passed it is still on the call
  // stack, and not later when the timer fires.
  if (!update) RaiseError("bad timer update function");
  GlobalTimer::instance->CreateTimer(update, Get<std::string>(2), GlobalTimer::TimerType{Get<int32_t>(3)});
  return 0;
}

// The first call for an object adds the LuaTimerQueue component, and later calls find that same
// component and so return its table. An argument that is no game object is logged and yields no
// value.
int TOLUA_GetTimerQueue(lua_State* L) {
  if (const Ref<SceneObject> object = GetGameObject(1)) {
    return Put(object->GetOrAddComponent<LuaTimerQueue>()->mRgsTable);
  }
  constexpr std::string_view kBadType = "timer queue self pointer is bad type : {0} = {1}";
  // Engine objects are tried before plain ones so that the log can name the actual type; what is
  // neither is reported as null.
  if (const Object* other = ObjectTranslator::ToEngineObject(L, 1)) {
    FWDebugUtil::LogError(kBadType, other->Type().name, ToString(*other));
  } else if (const PlainObject plain = ObjectTranslator::ToPlainObject(L, 1)) {
    FWDebugUtil::LogError(kBadType, plain.Type().name, ToString(plain));
  } else {
    FWDebugUtil::LogError("timer queue self pointer is null");
  }
  return 0;
}

int TOLUA_InsertEvent(lua_State*) {
  // A second handler for the same number replaces the first.
  LuaGlobalEvent::mLuaHandlers[Get<int32_t>(1)] = Get<LuaBase>(2);
  return 0;
}

int TOLUA_LuaGcSet(lua_State*) {
  const auto name = Get<std::optional<std::string>>(1);
  // Without a name nothing is changed and the script gets nil.
  if (!name) return PutNil();
  const auto value = Get<int32_t>(2);
  GlobalTimer& timer = *GlobalTimer::instance;
  // The script gets back the value that was stored, not the one it sent: a trigger of 50 returns
  // 100, and a step of 5000 returns 4096.
  if (name == "trigger") return Put(timer.luaGCTrigger = std::clamp(value, kMinTrigger, kMaxTrigger));
  if (name == "step") return Put(timer.luaGCStep = std::clamp(value, kMinStep, kMaxStep));
  // Any value but 0 turns logging on. This name and unknown names fall through to the return
  // below, which echoes the value as given; an unknown name changes no setting.
  if (name == "log") timer.luaGCLogEnable = value != 0;
  return Put(value);
}

}  // namespace

// The clock counts in seconds and the script gets whole milliseconds: 1.5 becomes 1500.
int LuaToGameFunc::TOLUA_GetFrameTime(lua_State*) {
  return Put(ToInt(clocks::GameTime() * kMillisecondsPerSecond));
}

void LuaToGameFunc::RegisterTimerFunctions() {
  FunctionX("GetTickCount", TOLUA_GetTickCount);
  FunctionX("GetUpdateTickCount", TOLUA_GetUpdateTickCount);
  FunctionX("GetPerfTick", TOLUA_GetPerfTick);
  FunctionX("NetGetPing", TOLUA_NetGetPing);
  FunctionX("_Internal_CreateTimer", TOLUA_CreateTimer);
  FunctionX("_Internal_GetTimerQueue", TOLUA_GetTimerQueue);
  FunctionX("_Internal_InsertEvent", TOLUA_InsertEvent);
  FunctionX("LuaGcSet", TOLUA_LuaGcSet);
}

}  // namespace zambro
