#include "core/zq/script_callbacks.h"

#include "scripting/script_api.h"
#include "ui/frames/frame_registry.h"

namespace zambro {

int32_t zq_callback2::MakeEventName(int32_t commandType, int32_t command) {
  constexpr int kCommandBits = 16;
  return commandType << kCommandBits | command;
}

void zq_callback2::InvokeSignalS(int32_t state, std::string_view) {
  if (const auto name = EnumName(static_cast<STATUS>(state)); !name.empty()) M5UI2DParent::CallOnEvent(name);
}

void zq_callback2::SetOnCallBack(int32_t commandType, int32_t command, int stackIndex,
                                 std::string_view name) {
  if (!lua_isfunction(CurrentState(), stackIndex)) RaiseError("zq_callback : bad callback function type");
  if (name.empty()) RaiseError("zq_callback : bad callback function name");
  LuaFunc& entry = callBackMapLua[MakeEventName(commandType, command)];
  if (entry.m_name.empty() || entry.m_name == name) {
    entry = {LuaFunction(CurrentState(), stackIndex), std::string(name)};
  }
}

void zq_callback2::RemoveCallBack(int32_t commandType, int32_t command, std::string_view name) {
  const auto entry = callBackMapLua.find(MakeEventName(commandType, command));
  if (entry != callBackMapLua.end() && entry->second.m_name == name) callBackMapLua.erase(entry);
}

void zq_callback2::InvokeCallBack(int32_t commandType, int32_t command, int32_t parameter,
                                  std::string_view data) const {
  const auto entry = callBackMapLua.find(MakeEventName(commandType, command));
  if (entry == callBackMapLua.end() || !entry->second.m_ref) return;
  const auto guard = LuaToAddonMgr::MakeGuard();
  PCallCreate(CurrentState(), entry->second.m_ref);
  int args = Put(commandType, command, parameter);
  args += data.empty() ? PutNil() : Put(LuaStringBuffer{std::string(data)});
  LuaToAddonMgr::CallFunction(args, 0);
}

}  // namespace zambro
