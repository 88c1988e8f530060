// The start and the end of the script state, and its types by name.
#include "scripting/host/script_host.h"

#include <utility>

#include "core/app/game_app.h"
#include "core/app/global_timer.h"
#include "core/logging/log.h"
#include "core/profiling/tiny_perf.h"
#include "platform/scene/scene_object.h"
#include "scripting/converters/host_array.h"
#include "scripting/engine/engine_classes.h"
#include "scripting/host/table_of_contents.h"

namespace zambro {
namespace {

// Pairs each static reference with the key whose registry slot it will name. Adding a key here is
// enough to have it interned.
const std::pair<int*, const char*> kInternedKeys[] = {
    {&LuaToAddonMgr::m_ref_gameObject, "gameObject"},
    {&LuaToAddonMgr::m_ref_Component, "Component"},
    {&LuaToAddonMgr::m_ref_OnLoad, "OnLoad"},
    {&LuaToAddonMgr::m_ref_OnEvent, "OnEvent"},
    {&LuaToAddonMgr::m_ref_OnDestroy, "OnDestroy"},
    {&LuaToAddonMgr::m_ref___tostring, "__tostring"},
    {&LuaToAddonMgr::m_ref_OnScrollChanged, "OnScrollChanged"},
    {&LuaToAddonMgr::m_ref_OnScrollNearest, "OnScrollNearest"},
};

// luaL_ref pops the string and returns the number of its registry slot, so PushReference can fetch
// the key by number instead of passing its text to Lua again. The numbers belong to this state's
// registry, so this has to run for each new state.
void InternKeys(lua_State* L) {
  for (const auto& [reference, key] : kInternedKeys) {
    lua_pushstring(L, key);
    *reference = luaL_ref(L, LUA_REGISTRYINDEX);
  }
}

// With the globals as `__index`, a name that a table with this metatable lacks is looked up among
// the globals. Writes still go to the table itself.
int MakeModuleMetatable(lua_State* L) {
  lua_newtable(L);
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  lua_setfield(L, -2, "__index");
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Replaces `__index` in the metatable that array handles share, so one call serves them all. The
// guard restores the stack afterwards.
void SetArrayIndex(lua_State* L, lua_CFunction index) {
  const lua::StackGuard guard(L);
  ObjectTranslator::PushMetatable(L, TypeOf<HostArray>());
  lua::PushGuarded(L, "IndexArray", index);
  lua::RawSetField(L, -2, "__index");
}

}  // namespace

// The test of `mScriptMgr` makes a second call do nothing, and Close empties it, so Init can then
// build a new state. `mInstance` is tested before it is dereferenced.
void LuaToAddonMgr::Init() {
  if (mScriptMgr || !GameApp::mInstance || GameApp::mInstance->m_GamePlay == GameApp::GameChoose::Browse)
    return;
  InitStep_basic();
  LoadCoreModule();
}

// The order matters: the raw pointers below are borrowed from `mScriptMgr`, which owns the state,
// and the helpers need them. The scene and device classes are registered before Start, so that
// start scripts already find them.
void LuaToAddonMgr::InitStep_basic() {
  mScriptMgr = std::make_unique<LuaScriptMgr>(ReadLuaFile);
  mBaseState = &mScriptMgr->State();
  mTranslator = &mBaseState->Translator();
  m_L = mBaseState->Get();

  m_ref_G_metatable = MakeModuleMetatable(m_L);
  InternKeys(m_L);
  SetArrayIndex(m_L, IndexArray);
  RegisterSceneClasses();
  RegisterDeviceClasses();
  {
    const TinyPerf perf("lbind start");
    mScriptMgr->Start();
  }
  InjectLibToLua();
}

// Replaces the whole list. If two declarations share a name, the later one takes the entry.
void LuaToAddonMgr::DeclareModules() {
  mIsUnloadPrivate = false;
  mAddons.clear();
  for (LuaToAddon::AddonMetaData& entry : LuaToAddon::LoadModules()) {
    mAddons[entry.m_Name] =
        std::make_shared<AddonStruct>(AddonStruct{entry.m_Name, std::move(entry.m_Files)});
  }
}

// Modules must be declared before GetModule can find one. A failed `lua_core` is logged, and Init
// still returns normally.
void LuaToAddonMgr::LoadCoreModule() {
  DeclareModules();
  GameApp::GetGameObject()->AddComponent<GlobalTimer>();
  if (!GetModule("lua_core")) FWDebugUtil::LogError("failed load lua_core");
}

int32_t LuaToAddonMgr::GetTickCount() { return GameApp::GetTickCount(); }

bool LuaToAddonMgr::Collect(int what, int data) {
  if (m_L == nullptr) return false;
  const GuardStack guard = MakeGuard();
  // Protected, because a script's finalizer may fail.
  lua::PushTraceback(m_L);
  // Captures nothing, as a lua_CFunction can't, so both numbers travel over the Lua stack.
  const lua_CFunction collect = [](lua_State* L) {
    lua_pushboolean(L, lua_gc(L, luaL_checkint(L, 1), luaL_checkint(L, 2)));
    return 1;
  };
  lua_pushcfunction(m_L, collect);
  lua_pushinteger(m_L, what);
  lua_pushinteger(m_L, data);
  // The result is read only after a successful call; otherwise there is none on the stack, and the
  // answer is false.
  return CallFunction(2, 1) && lua_toboolean(m_L, -1) != 0;
}

void LuaToAddonMgr::Close() {
  // Others may share these structs and outlive the map. A reference number kept there would point
  // into the registry of a closed state.
  for (const auto& [name, addon] : mAddons) addon->m_Ref_Module = LUA_NOREF;
  mAddons.clear();
  AddonLoadedCallback = nullptr;
  // Finalizers of scripts may still call host functions, which need the statics below.
  mScriptMgr.reset();
  m_L = nullptr;
  mBaseState = nullptr;
  mTranslator = nullptr;
  LuaGlobalEvent::mLuaHandlers.clear();
  mDummyTypes.clear();
  Weak::weakPush = 0;
}

void LuaToAddonMgr::AddType(const TypeInfo& type) { AddType(type, GetTypeName(type)); }

// Keeps the address, so `type` must outlive the entry. A repeated name replaces the earlier type.
void LuaToAddonMgr::AddType(const TypeInfo& type, std::string_view name) {
  mDummyTypes[std::string(name)] = &type;
}

// Names given to AddType win over those that types::Find knows.
const TypeInfo* LuaToAddonMgr::GetType(std::string_view name) {
  const auto found = mDummyTypes.find(name);
  return found != mDummyTypes.end() ? found->second : types::Find(name);
}

}  // namespace zambro
