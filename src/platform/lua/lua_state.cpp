#include "platform/lua/lua_state.h"

#include <cstdlib>
#include <new>
#include <string>

#include "platform/device/clock.h"
#include "platform/lua/class_dispatch.h"
#include "platform/text/unicode.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_socket_core(lua_State* L);
}

namespace zambro {
namespace {

// The allocator's own pointer is the quickest way from any thread back to its LuaState.
void* Allocate(void* /*state*/, void* block, size_t /*oldSize*/, size_t size) {
  if (size != 0) return std::realloc(block, size);
  std::free(block);
  return nullptr;
}

// An error outside every protected call would otherwise end the process.
int ThrowUnprotectedError(lua_State* L) {
  const std::string text = lua::ErrorText(L);
  lua_pop(L, 1);
  throw LuaScriptException(text);
}

// os.time() and os.date() read the game's clock, as every other clock does, so that a stepped run sees its
// own date. A time given to them is theirs to convert.
int GameTimeNow(lua_State* L) {
  if (lua_isnoneornil(L, 1)) {
    lua_pushnumber(L, static_cast<lua_Number>(clocks::UtcNow().ToUnixSeconds()));
    return 1;
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

int GameDateNow(lua_State* L) {
  if (lua_isnoneornil(L, 2)) {
    lua_settop(L, 1);
    lua_pushnumber(L, static_cast<lua_Number>(clocks::UtcNow().ToUnixSeconds()));
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

void WrapOsFunction(lua_State* L, const char* name, lua_CFunction wrapper) {
  const lua::StackGuard guard(L);
  lua_getglobal(L, LUA_OSLIBNAME);
  lua_getfield(L, -1, name);
  lua_pushcclosure(L, wrapper, 1);
  lua_setfield(L, -2, name);
}

lua_State* NewState(LuaState* owner) {
  lua_State* L = lua_newstate(Allocate, owner);
  if (L == nullptr) throw std::bad_alloc();
  lua_atpanic(L, ThrowUnprotectedError);
  luaL_openlibs(L);
  WrapOsFunction(L, "time", GameTimeNow);
  WrapOsFunction(L, "date", GameDateNow);
  return L;
}

void PushPackageTable(lua_State* L, const char* name) {
  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_getfield(L, -1, name);
}

// The first loader serves package.preload, and the others search the disk.
void DropDiskLoaders(lua_State* L) {
  const lua::StackGuard guard(L);
  PushPackageTable(L, "loaders");
  for (int i = static_cast<int>(lua_objlen(L, -1)); i > 1; --i) {
    lua_pushnil(L);
    lua_rawseti(L, -2, i);
  }
}

void Preload(lua_State* L, const char* module, lua_CFunction open) {
  const lua::StackGuard guard(L);
  PushPackageTable(L, "preload");
  lua_pushcfunction(L, open);
  lua_setfield(L, -2, module);
}

}  // namespace

LuaState::LuaState()
    : mMain(NewState(this)), mOpenState(std::make_shared<lua_State*>(mMain)), mTranslator(mMain) {
  lua::OpenTraceback(mMain);
  lua::OpenClassDispatch(mMain);
  DropDiskLoaders(mMain);
}

LuaState::~LuaState() {
  *mOpenState = nullptr;
  lua_close(mMain);
}

LuaState& LuaState::Of(lua_State* L) {
  void* owner = nullptr;
  lua_getallocf(L, &owner);
  return *static_cast<LuaState*>(owner);
}

void LuaState::OpenJson() {
  Preload(mMain, "cjson", luaopen_cjson);
  Preload(mMain, "cjson.safe", luaopen_cjson_safe);
}

void LuaState::OpenSocket() { Preload(mMain, "socket.core", luaopen_socket_core); }

bool lua::LoadChunk(lua_State* L, std::string_view source, std::string_view name) {
  source = text::WithoutByteOrderMark(source);
  return luaL_loadbuffer(L, source.data(), source.size(), std::string(name).c_str()) == 0;
}

}  // namespace zambro
