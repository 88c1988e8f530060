#include "services/gm_link/commands.h"

#include <algorithm>

#include "platform/device/clock.h"
#include "scripting/script_api.h"
#include "tables/table_reload.h"

namespace zambro::GM_TOOL {
namespace {

// What the tool calls the engine's namespace.
constexpr std::string_view kEnginePrefix = "Runtime.";

// Takes a dotted name, and gives what scripts find under it.
int LookUp(lua_State* L) {
  const auto name = Get<std::string>(1);
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  for (const std::string_view part : text::Split(name, ".")) {
    Put(part);
    lua_gettable(L, -2);
    lua_remove(L, -2);
  }
  return 1;
}

// The static properties are the system's description, and all that is published to scripts.
std::optional<std::string> ReadProperty(std::string name) {
  const Record system = SystemInformation();
  const auto known = std::ranges::find(system, name, &Record::value_type::first);
  if (known != system.end()) return known->second;

  if (CurrentState() == nullptr) throw std::runtime_error("the scripts have not been started");
  if (name.starts_with(kEnginePrefix)) name.replace(0, kEnginePrefix.size(), "Engine.");
  const auto guard = LuaToAddonMgr::MakeGuard();
  SafeCall::Push(LookUp);
  lua::Call(CurrentState(), Put(name), 1);
  const auto value = Get<Variant>(-1);
  return value.IsNull() ? std::nullopt : std::optional(ToString(value));
}

}  // namespace

std::optional<std::string> EventInfo::operator[](std::string_view member) const {
  const auto found = data.find(member);
  return found != data.end() ? std::optional(found->second) : std::nullopt;
}

void GMTcpEvents::Execute(const EventInfo& info) {
  static const StringMap<void (*)(const EventInfo&)> kHandlers{
      {"get_static_property", GM_handle_get_static_property},
      {"data_file", GM_handle_data_file},
      {"reload_mb", GM_handle_reload_mb},
      {"perf_update", GM_handle_perf_update}};

  const std::optional<std::string> event = info["event"];
  if (!event) return;
  const auto handler = kHandlers.find(*event);
  if (handler == kHandlers.end()) return Log(LOG_TYPE::Error, "Event not found : {0}", *event);
  try {
    handler->second(info);
  } catch (const std::exception& error) {
    Log(LOG_TYPE::Error, "[Event error]{0}\n{1} ", *event, error);
  }
}

void GMTcpEvents::GM_handle_get_static_property(const EventInfo& info) {
  const std::string names = info["data"].value();
  Record reply;
  for (const std::string_view name : text::Split(names, ",")) {
    std::optional<std::string> value;
    try {
      value = ReadProperty(std::string(name));
    } catch (const std::exception& error) {
      Log(LOG_TYPE::Error, "Failed get property : {0}\n{1} ", name, error);
    }
    reply.emplace_back(name, value.value_or("(null)"));
  }
  reply.emplace_back("event", info["event_reply"].value_or(""));
  Send(reply);
}

void GMTcpEvents::GM_handle_reload_mb(const EventInfo& /*info*/) {
  const int64_t start = clocks::RealMilliseconds();
  MBLoader::LoadAll();
  Log(LOG_TYPE::None, "[MB load] {0}ms", clocks::RealMilliseconds() - start);
  LuaToAddonMgr::Call("lua_mb", "reload");
}

}  // namespace zambro::GM_TOOL
