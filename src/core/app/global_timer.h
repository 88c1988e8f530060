// The scripts' frame loop: calls their timers in each pass, and spreads the collection of their heap.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/lua/references.h"
#include "platform/scene/component.h"

namespace zambro {

class GlobalTimer final : public Component {
  ZAMBRO_TYPE(GlobalTimer, Component)

 public:
  enum class TimerType : int32_t { Frame, Late, Fixed };

  static inline Ref<GlobalTimer> instance;

  // The function is called in every pass of that type until it returns nil or false, or fails.
  void CreateTimer(LuaFunction fn, std::string name, TimerType type);
  // Drops every timer and ends all passes for good.
  static void Unload();
  // Has an action run on the main thread, in the next per-frame pass. Safe on any thread.
  static void Post(std::function<void()> action);

  // Per-frame passes so far.
  int32_t tickUpdate = 0;
  // Collection steps of size `luaGCStep` run once more handles than this were made since the last cycle.
  int32_t luaGCTrigger = 1000;
  int32_t luaGCStep = 64;
  bool luaGCLogEnable = false;

 private:
  struct LuaRgsTimer {
    TimerType type;
    int32_t id;
    std::string name;
    LuaFunction update;
  };

  void OnCreate() override { instance = this; }
  void OnFrame() override;
  void OnLateFrame() override;
  void OnFixedStep() override;

  bool CanRunScripts() const;
  void TickUpdater(TimerType type);
  void CollectStep() const;

  std::vector<LuaRgsTimer> mTimerUpdaters;
  int32_t timerTickerSeed = 0;
  bool unloaded = false;
};

}  // namespace zambro
