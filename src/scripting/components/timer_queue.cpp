/*
 * Runs a table's clean-up function when its component is destroyed, passing the table as the only
 * argument.
 */
#include "scripting/components/timer_queue.h"

#include <utility>

#include "core/app/game_global.h"
#include "platform/lua/errors.h"

namespace zambro {

void LuaTimerQueue::OnDestroy() {
  // Empties the member first, so it is already null while the script runs.
  const LuaRgsTableX table = std::exchange(mRgsTable, nullptr);
  if (!table || GameGlobal::IsAppExit || LuaToAddonMgr::mIsUnloadPrivate) return;
  const auto cleanUp = table.GetValue<LuaBase>(1);
  if (!cleanUp) return;
  lua::PushTraceback(CurrentState());
  Put(cleanUp, table);
  LuaToAddonMgr::CallFunction(1, 0);
}

}  // namespace zambro
