// The module "Venrik.MB".
#include <memory>
#include <string>
#include <utility>

#include "platform/text/format.h"
#include "scripting/script_api.h"
#include "tables/columns/column_builder.h"
#include "tables/columns/column_kinds.h"
#include "tables/columns/column_reads.h"
#include "tables/columns/lua_to_mb.h"
#include "tables/table_loader.h"

namespace zambro {
namespace {

using columns::Kinds;
using columns::MBLuaLine;

constexpr int kStoreValues = LuaToMB::Context::kResults;

// That of "Load", which lasts until "Clear".
std::unique_ptr<LuaToMB::Context> gContext;

MBLuaLine& CheckLine(lua_State* L, int slot) {
  MBLuaLine* line = MBLuaLine::From(L, slot);
  if (line == nullptr)
    lua::Raise(L, lua_isuserdata(L, slot) ? "bad MBLuaLine size" : "bad MBLuaLine self pointer");
  return *line;
}

int TOLUA_Load(lua_State* L) {
  // Taken out for the build, during which a finalizer may call "Load" or "Clear".
  auto context = gContext ? std::move(gContext) : std::make_unique<LuaToMB::Context>(L);
  const bool isBuilt = context->LoadConfig(L, Get<std::string>(1));
  gContext = std::move(context);
  return isBuilt ? kStoreValues : 0;
}

int TOLUA_LoadData(lua_State* L) {
  const auto json = Get<std::string_view>(1);
  const auto bytes = Get<std::string_view>(2);
  return LuaToMB::Context(L).LoadData(L, json, bytes) ? kStoreValues : 0;
}

// True even while the tables load: all that asking does is to hurry them.
int TOLUA_LoadCheck(lua_State*) {
  MBLoadAux::LoadCheck();
  return Put(true);
}

int TOLUA_Clear(lua_State*) {
  gContext.reset();
  return 0;
}

int TOLUA_Index(lua_State* L) {
  const int32_t row = CheckLine(L, 1).index;
  if (row < 0) lua::Raise(L, Format("bad MBLuaLine index : {0}", row));
  lua_settop(L, 2);
  if (lua_getmetatable(L, 1) == 0) lua::Raise(L, "bad MBLuaLine metatable");
  lua_pushvalue(L, 2);
  lua_rawget(L, -2);
  return columns::MBColumn_Push(L, row);
}

int TOLUA_GetCell(lua_State* L) {
  return IsArg(1) ? columns::MBColumn_Push(L, columns::ToPosition(L, 1)) : 0;
}

int TOLUA_CopyLine(lua_State* L) {
  if (!lua_isuserdata(L, 1)) return 0;
  MBLuaLine& target = CheckLine(L, 1);
  if (!lua_isuserdata(L, 2)) return 0;
  target.index = CheckLine(L, 2).index;
  if (lua_getmetatable(L, 2) == 0) lua_pushnil(L);
  lua_setmetatable(L, 1);
  return 0;
}

void RegisterFunctions() {
  const auto scope = RgsM("Venrik.MB");
  FunctionX("Load", TOLUA_Load);
  FunctionX("LoadData", TOLUA_LoadData);
  FunctionX("LoadCheck", TOLUA_LoadCheck);
  FunctionX("Clear", TOLUA_Clear);
  FunctionX("Index", TOLUA_Index);
  FunctionX("GetCell", TOLUA_GetCell);
  FunctionX("CopyLine", TOLUA_CopyLine);
}

void RegisterMetatable(lua_State* L, std::string_view name, columns::Metatable& metatable,
                       const columns::Metamethods& methods) {
  const auto scope = RgsM(name);
  const int table = lua_gettop(L);
  metatable.Remember(L);
  FunctionX("__index", methods.index);
  FunctionX("__len", methods.length);
  FunctionX("__tostring", methods.toString);

  SafeCall::Push(methods.next);
  SafeCall::Push(methods.pairs, 1);
  lua_pushvalue(L, -1);
  lua::RawSetField(L, table, "__pairs");
  lua::RawSetField(L, table, "__ipairs");
}

void MakeEmptyArrays(lua_State* L) {
  const lua::StackGuard guard(L);
  columns::PushArray(L, columns::DataType::Int1, 0);
  Kinds::EmptyMBArrayInt = LuaBase(L, -1);
  columns::PushArray(L, columns::DataType::Single, 0);
  Kinds::EmptyMBArrayFloat = LuaBase(L, -1);
  lua_newtable(L);
  Kinds::EmptyMBArrayString = LuaBase(L, -1);
}

}  // namespace

void LuaToMB::Register(lua_State* L) {
  gContext.reset();
  RegisterFunctions();
  RegisterMetatable(L, "Venrik.MB.IdColumn", Kinds::IdColumn, columns::kIdColumnMethods);
  RegisterMetatable(L, "Venrik.MB.Array", Kinds::Array, columns::kArrayMethods);
  RegisterMetatable(L, "Venrik.MB.ArrayMulti", Kinds::ArrayMulti, columns::kArrayMultiMethods);
  MakeEmptyArrays(L);
}

}  // namespace zambro
