// The calls of `Drive` that count what the game holds, so that a long run can tell whether anything piles up.

#include "platform/device/system.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "scripting/script_api.h"
#include "support/scenario/scenario.h"

namespace zambro::test {
namespace {

constexpr double kKibibyte = 1024.;

// Inactive objects too, below the active top level.
int32_t CountSceneObjects() {
  int32_t count = 0;
  for (const Ref<SceneObject> root : scene::TopLevel()) {
    root->ForEachComponentInChildren<Transform>([&count](Transform&) { ++count; }, Inactive::Include);
  }
  return count;
}

// luaL_ref numbers its references from 1 without gaps, and chains the freed ones from slot 0.
int32_t CountReferences(lua_State* L) {
  int32_t count = static_cast<int32_t>(lua_objlen(L, LUA_REGISTRYINDEX));
  lua_rawgeti(L, LUA_REGISTRYINDEX, 0);
  while (lua_tointeger(L, -1) > 0) {
    --count;
    lua_rawgeti(L, LUA_REGISTRYINDEX, static_cast<int>(lua_tointeger(L, -1)));
    lua_remove(L, -2);
  }
  lua_pop(L, 1);
  return count;
}

int TOLUA_census(lua_State* L) {
  const device::MemoryUse memory = device::MeasureMemory();
  lua_newtable(L);
  SetField(L, "scene_objects", CountSceneObjects());
  SetField(L, "engine_objects", static_cast<int32_t>(Object::LiveCount()));
  SetField(L, "tweens", static_cast<int32_t>(tween::ActiveCount()));
  SetField(L, "routines", static_cast<int32_t>(routines::RunningCount()));
  SetField(L, "references", CountReferences(L));
  SetField(L, "heap_kib", static_cast<double>(memory.heapUsed) / kKibibyte);
  SetField(L, "resident_kib", static_cast<double>(memory.processResident) / kKibibyte);
  return 1;
}

}  // namespace

void RegisterCensusCalls() { FunctionX("census", TOLUA_census); }

}  // namespace zambro::test
