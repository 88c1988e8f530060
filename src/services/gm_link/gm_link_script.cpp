/*
 * Lets Lua scripts drive the GM link. The wrappers read their arguments from the script's stack by
 * position, pass them to TcpClient's static functions or to the address check, and return the
 * number of results.
 */
#include "core/app/game_app.h"
#include "scripting/script_api.h"
#include "services/gm_link/tcp_client.h"

namespace zambro {
namespace {

using GM_TOOL::TcpClient;

int TOLUA_GMReconnect(lua_State*) {
  // True disconnects, and the second argument is then not read. Otherwise a text that is no IP
  // address is ignored.
  if (Get<bool>(1)) {
    if (TcpClient::Connected()) TcpClient::DisconnectServer();
  } else if (const auto address = Get<std::string>(2); net::IsIPAddress(address)) {
    TcpClient::ReconnectServer(address);
  }
  return 0;
}

int TOLUA_GMLoad(lua_State*) {
  TcpClient::Load(GameApp::GetGameObject());
  return 0;
}

int TOLUA_SetGMConfig(lua_State*) {
  // Without a second value, SaveConfig removes the key.
  TcpClient::SaveConfig(Get<std::string>(1), Get<std::optional<std::string>>(2));
  return 0;
}

int TOLUA_GetGMConfig(lua_State*) { return Put(TcpClient::LoadConfig(Get<std::string>(1))); }

int TOLUA_StrIsIP(lua_State*) { return Put(net::IsIPAddress(Get<std::string>(1))); }

}  // namespace

void LuaToGMConfig::RegisterFunctions() {
  FunctionX("GMReconnect", TOLUA_GMReconnect);
  FunctionX("GMLoad", TOLUA_GMLoad);
  FunctionX("SetGMConfig", TOLUA_SetGMConfig);
  FunctionX("GetGMConfig", TOLUA_GetGMConfig);
  FunctionX("GetGMConnected", Getter<TcpClient::Connected>);
  FunctionX("StrIsIP", TOLUA_StrIsIP);
}

}  // namespace zambro
