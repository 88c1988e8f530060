// The calls of `Drive` that stand for the Android activity.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/zq/gameware.h"
#include "desktop/activity_stand_in.h"
#include "desktop/social_stand_in.h"
#include "platform/device/activity.h"
#include "platform/device/language.h"
#include "platform/device/system.h"
#include "scripting/script_api.h"
#include "services/native/plugin_bridge.h"
#include "services/native/social.h"
#include "support/scenario/scenario.h"

namespace zambro::test {
namespace {

// Each is the method's name followed by its arguments.
std::vector<VariantList> gCalls;
// Who answers after the call has been recorded: by default nobody, as the scenario plays the activity.
activity::Handler gAnswer;

int TOLUA_native(lua_State*) {
  zq_gameware::SendMessage("iap_apple", iap::method_name, Get<std::string_view>(1));
  return 0;
}

// A purchase that the activity reported, as the journal keeps it when the process ends before the scripts
// heard of it.
int TOLUA_journal(lua_State*) { return Put(zq_gameware::AddBill(Get<std::string_view>(1))); }

int TOLUA_native_calls(lua_State* L) {
  lua_newtable(L);
  int count = 0;
  for (const VariantList& call : std::exchange(gCalls, {})) {
    Put(LuaRgsTableX::Create(call));
    lua_rawseti(L, -2, ++count);
  }
  return 1;
}

// Whether the game has called that method since the last look, which this call is not.
int TOLUA_has_native_call(lua_State*) {
  const auto method = Get<std::string>(1);
  return Put(std::ranges::any_of(
      gCalls, [&method](const VariantList& call) { return call.front() == Variant(method); }));
}

// The desktop's answers take over from the scenario's, and hear again where to send their replies.
int TOLUA_desktop_services(lua_State*) {
  const activity::Handler recorder = activity::SetHandler(nullptr);
  ActivityStandIn::Install();
  gAnswer = activity::SetHandler(recorder);
  iap::instance->do_init(iap::instance->Name(), std::string(iap::method_name));
  SocialStandIn::Install();
  Social::Start();
  return 0;
}

}  // namespace

void RecordNativeCalls() {
  gAnswer = activity::SetHandler(nullptr);
  activity::SetHandler([](std::string_view method, const activity::Arguments& arguments) {
    VariantList& call = gCalls.emplace_back(1, Variant(method));
    for (const activity::Value& argument : arguments) {
      const auto* text = std::get_if<std::string>(&argument);
      call.push_back(text != nullptr ? Variant(*text) : Variant(std::get<int32_t>(argument)));
    }
    if (gAnswer) return gAnswer(method, arguments);
    // Whether the phone is set to the mainland's Chinese, which picks the game's first language.
    if (method == "cmd_google" && !arguments.empty() &&
        arguments.front() == activity::Value(std::string("isCN"))) {
      return activity::Value(int32_t{device::Language() == SystemLanguage::ChineseSimplified});
    }
    return activity::Value();
  });
}

void RegisterNativeCalls() {
  FunctionX("native", TOLUA_native);
  FunctionX("native_calls", TOLUA_native_calls);
  FunctionX("journal", TOLUA_journal);
  FunctionX("has_native_call", TOLUA_has_native_call);
  FunctionX("desktop_services", TOLUA_desktop_services);
}

}  // namespace zambro::test
