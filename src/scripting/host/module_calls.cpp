// The host's calls of the functions of script modules.
#include <stdexcept>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "scripting/converters/object_converters.h"
#include "scripting/host/script_host.h"

namespace zambro {
namespace {

constexpr size_t kTracebackLines = 9;

// Turns a table and a key on top of the stack into the traceback function and the table's function.
bool PrepareCall(lua_State* L) {
  lua_rawget(L, -2);
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 2);
    return false;
  }
  lua::PushTraceback(L);
  lua_replace(L, -3);
  return true;
}

// `base` is the height below the prepared call.
void FailWithException(int base, const std::exception& error) {
  const std::string traceback = LuaToAddonMgr::GetTraceback();
  lua_settop(LuaToAddonMgr::m_L, base);
  FWDebugUtil::LogError("failed call lua function with exception : {0}\ntraceback :\n{1}", error, traceback);
}

}  // namespace

bool LuaToAddonMgr::CallCheck(const AddonPtr& m, int refName) {
  if (m_L == nullptr || !m || m->m_Ref_Module < 0) return false;
  PushReference(m->m_Ref_Module);
  PushReference(refName);
  return PrepareCall(m_L);
}

bool LuaToAddonMgr::CallCheck(std::string_view mod, std::string_view name) {
  if (m_L == nullptr) return false;
  const AddonPtr m = GetModule(mod);
  if (!m) {
    FWDebugUtil::LogError("Call check : failed get module {0}", mod);
    return false;
  }
  PushReference(m->m_Ref_Module);
  lua::PushText(m_L, name);
  if (PrepareCall(m_L)) return true;
  FWDebugUtil::LogError("Call check : bad function {0} in module {1}", name, m->m_Name);
  return false;
}

bool LuaToAddonMgr::CallFunction(int arg, int ret) {
  const int base = lua_gettop(m_L) - (arg + 2);
  if (lua_pcall(m_L, arg, ret, base + 1) == 0) {
    lua_remove(m_L, base + 1);
    return true;
  }
  const std::string message = lua::ErrorText(m_L);
  lua_settop(m_L, base);
  FWDebugUtil::LogError("failed call lua function : {0}", message);
  return false;
}

bool LuaToAddonMgr::CallFunction(const VariantList& args, int ret) {
  const int base = lua_gettop(m_L) - 2;
  try {
    return CallFunction(ReadyCall(args), ret);
  } catch (const std::exception& error) {
    FailWithException(base, error);
    return false;
  }
}

int LuaToAddonMgr::ReadyCall(std::span<const Variant> args) {
  const int count = static_cast<int>(args.size());
  if (lua_checkstack(m_L, count + LUA_MINSTACK) == 0)
    throw std::length_error("too many arguments for a script");
  for (const Variant& value : args) PutVarObject(value);
  return count;
}

void LuaToAddonMgr::Call(std::string_view mod, std::string_view fn, const VariantList& args) {
  if (CallCheck(mod, fn)) CallFunction(args, 0);
}

void LuaToAddonMgr::CallModuleFunction(const AddonPtr& m, int refSelf, int refName) {
  if (!CallCheck(m, refName)) return;
  PushReference(refSelf);
  CallFunction(1, 0);
}

std::string LuaToAddonMgr::GetTraceback() {
  std::vector<std::string> lines;
  lua_Debug frame;
  for (int level = 0; m_L != nullptr && lines.size() < kTracebackLines; ++level) {
    if (lua_getstack(m_L, level, &frame) == 0) break;
    lua_getinfo(m_L, "nSlu", &frame);
    if (frame.currentline <= 0) continue;
    lines.push_back(Format("    {0}({1}) : {2} {3} {4}", frame.source, frame.currentline, frame.name,
                           frame.namewhat, frame.what));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace zambro
