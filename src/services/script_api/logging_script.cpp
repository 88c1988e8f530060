// Log lines and timings of scripts.

#include "core/logging/log.h"
#include "core/profiling/tiny_perf.h"
#include "scripting/script_api.h"
#include "services/script_api/game_functions.h"

namespace zambro {
namespace {

using GM_TOOL::LOG_TYPE;

Variant ReadLogArgument(lua_State* L, int index) {
  if (IsNil(index)) return "(nil)";
  if (!lua_isfunction(L, index)) {
    if (Variant value = GetVarObject(index); !value.IsNull()) return value;
  }
  const auto guard = LuaToAddonMgr::MakeGuard();
  lua_getglobal(L, "tostring");
  lua_pushvalue(L, index);
  lua::Call(L, 1, 1);
  return Get<std::string>(-1);
}

template <LOG_TYPE Type>
int TOLUA_Log(lua_State* L) {
  VariantList values;
  for (int i = 2; i <= ArgCount(); ++i) values.push_back(ReadLogArgument(L, i));
  std::vector<FormatArg> arguments;
  for (const Variant& value : values) arguments.push_back(value.ToFormatArg());

  const auto format = Get<std::string>(1);
  FWDebugUtil::Write(Type, "[LUA]" + (arguments.empty() ? format : FormatList(format, arguments)));
  return 0;
}

int TOLUA_LogPerf(lua_State* L) {
  const auto name = Get<std::optional<std::string>>(1);
  const TinyPerf perf(name.value_or(""), name.has_value());
  if (ArgCount() == 0) PutNil();
  lua::PushTraceback(L);
  lua_pushvalue(L, -2);
  LuaToAddonMgr::CallFunction(0, 0);
  return 0;
}

}  // namespace

void LuaToLogger::RegisterFunctions() {
  FunctionX("Log", TOLUA_Log<LOG_TYPE::Note>);
  FunctionX("LogNote", TOLUA_Log<LOG_TYPE::Note>);
  FunctionX("LogWarning", TOLUA_Log<LOG_TYPE::Warning>);
  FunctionX("LogError", TOLUA_Log<LOG_TYPE::Error>);
  FunctionX("LogPerf", TOLUA_LogPerf);
}

}  // namespace zambro
