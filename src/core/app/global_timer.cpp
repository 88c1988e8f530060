/*
 * Runs the script timers of each pass and, in the per-frame pass, the actions that other threads
 * have queued. The queue has its own lock, while the timer list is used without one and so belongs
 * to the main thread. Nothing runs before the script manager exists or after Unload; queued
 * actions stay in the queue meanwhile. The late pass also collects the script heap in small steps.
 */
#include "core/app/global_timer.h"

#include <deque>
#include <mutex>
#include <utility>

#include "core/logging/log.h"
#include "core/profiling/tiny_perf.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

std::mutex gQueueLock;
std::deque<std::function<void()>> gQueue;

std::function<void()> TakeAction() {
  const std::scoped_lock lock(gQueueLock);
  // An empty function stands for an empty queue. That is unambiguous because Post refuses empty
  // functions.
  if (gQueue.empty()) return nullptr;
  std::function<void()> action = std::move(gQueue.front());
  gQueue.pop_front();
  // The lock is released before the caller runs the action, so an action may itself call Post
  // without a deadlock. The loop in OnFrame then runs the new one in the same pass.
  return action;
}

}  // namespace

void GlobalTimer::CreateTimer(LuaFunction fn, std::string name, TimerType type) {
  mTimerUpdaters.push_back({type, ++timerTickerSeed, std::move(name), std::move(fn)});
}

void GlobalTimer::Unload() {
  if (!instance) return;
  instance->mTimerUpdaters.clear();
  instance->unloaded = true;
}

void GlobalTimer::Post(std::function<void()> action) {
  const std::scoped_lock lock(gQueueLock);
  if (action) gQueue.push_back(std::move(action));
}

bool GlobalTimer::CanRunScripts() const { return !unloaded && LuaToAddonMgr::mScriptMgr != nullptr; }

void GlobalTimer::OnFrame() {
  if (!unloaded) tickUpdate = WrappingAdd(tickUpdate, 1);
  if (!CanRunScripts()) return;
  TickUpdater(TimerType::Frame);
  while (const std::function<void()> action = TakeAction()) action();
}

void GlobalTimer::OnLateFrame() {
  if (!CanRunScripts()) return;
  TickUpdater(TimerType::Late);
  if (LuaToAddonMgr::Weak::weakPush > luaGCTrigger) CollectStep();
}

void GlobalTimer::OnFixedStep() {
  if (CanRunScripts()) TickUpdater(TimerType::Fixed);
}

// Newest first, so that a timer made during the pass waits for the next. A timer may also empty the list.
void GlobalTimer::TickUpdater(TimerType type) {
  for (ptrdiff_t i = std::ssize(mTimerUpdaters) - 1; i >= 0 && i < std::ssize(mTimerUpdaters); --i) {
    if (mTimerUpdaters[i].type != type) continue;
    // Held as a local because the call may add timers or clear the list, which would invalidate a
    // reference into the vector.
    const LuaFunction update = mTimerUpdaters[i].update;
    lua_State* L = CurrentState();
    const auto guard = LuaToAddonMgr::MakeGuard();
    PCall(L, PCallCreate(L, update), 0, 1);
    // The size is checked again since the timer may have called Unload. Timers added meanwhile
    // went to the end, so index i still means this one.
    if (lua_toboolean(L, -1) == 0 && i < std::ssize(mTimerUpdaters)) {
      mTimerUpdaters.erase(mTimerUpdaters.begin() + i);
    }
  }
}

void GlobalTimer::CollectStep() const {
  const int32_t countBefore = LuaToAddonMgr::mTranslator->Count();
  {
    const TinyPerf perf("Weak force GC", luaGCLogEnable);
    // In Lua a step reports true when it completes a cycle. Until then weakPush stays above the
    // trigger, and each late pass does another step.
    if (LuaToAddonMgr::Collect(LUA_GCSTEP, luaGCStep)) LuaToAddonMgr::Weak::weakPush = 0;
  }
  if (luaGCLogEnable) {
    const int32_t count = LuaToAddonMgr::mTranslator->Count();
    FWDebugUtil::Log("Weak force GC diff : {0}/{1}", countBefore - count, count);
  }
}

}  // namespace zambro
