/*
 * Offers scripts two of the manager's logging functions; both return nothing, so a script does not
 * learn from them that an event was dropped.
 */
#include "scripting/script_api.h"
#include "services/analytics/analytics.h"

namespace zambro {
namespace {

int TOLUA_LogEvent(lua_State*) {
  GoogleFirebaseMgr::LogEvent(Get<std::string>(1), Get<std::string_view>(2));
  return 0;
}

int TOLUA_EventLevelUp(lua_State*) {
  GoogleFirebaseMgr::EventLevelUp(Get<int64_t>(1), Get<std::string>(2));
  return 0;
}

}  // namespace

void GoogleFirebaseMgr::RegisterFunctions() {
  FunctionX("Firebase_LogEvent", TOLUA_LogEvent);
  FunctionX("FirebaseEventLevelUp", TOLUA_EventLevelUp);
}

}  // namespace zambro
