// Script functions by command: each pair of command type and command has at most one, under its owner's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/enum_names.h"
#include "platform/lua/references.h"

namespace zambro {

// The states of a server connection. Each is posted as the event of its name.
enum class STATUS : int32_t {
  STATUS_GATE_CON_ING = 10,
  STATUS_GATE_CON_OK,
  STATUS_GATE_CON_FAILED,
  STATUS_GATE_DROPPED,
  STATUS_HOME_CON_ING = 20,
  STATUS_HOME_CON_OK,
  STATUS_HOME_CON_FAILED,
  STATUS_HOME_DROPPED,
  STATUS_ROOM_WORKING = 30,
  STATUS_ROOM_FAILED,
  STATUS_ROOM_DROPPED,
};
ZAMBRO_ENUM_NAMES(STATUS, STATUS_GATE_CON_ING, STATUS_GATE_CON_OK, STATUS_GATE_CON_FAILED,
                  STATUS_GATE_DROPPED, STATUS_HOME_CON_ING, STATUS_HOME_CON_OK, STATUS_HOME_CON_FAILED,
                  STATUS_HOME_DROPPED, STATUS_ROOM_WORKING, STATUS_ROOM_FAILED, STATUS_ROOM_DROPPED)

class zq_callback2 {
 public:
  static int32_t MakeEventName(int32_t commandType, int32_t command);
  // Posts the event of a connection's state, without arguments. Any other number is ignored.
  static void InvokeSignalS(int32_t state, std::string_view text);

  // For a host function: takes the function at `stackIndex`, or raises a script error. A command that is
  // taken under another name stays as it is, here and in RemoveCallBack.
  void SetOnCallBack(int32_t commandType, int32_t command, int stackIndex, std::string_view name);
  void RemoveCallBack(int32_t commandType, int32_t command, std::string_view name);
  // Empty data reaches the function as nil. A script error is logged.
  void InvokeCallBack(int32_t commandType, int32_t command, int32_t parameter, std::string_view data) const;

  void ClearLuaCallback() { callBackMapLua.clear(); }
  void Dispose() { ClearLuaCallback(); }

 private:
  struct LuaFunc {
    LuaFunction m_ref;
    std::string m_name;
  };

  std::unordered_map<int32_t, LuaFunc> callBackMapLua;
};

}  // namespace zambro
