// The game's common waits, and the wrappers that keep an exception in a long routine from going unnamed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/routines/routine.h"
#include "platform/routines/scheduler.h"

namespace zambro {

class Component;

class CoroutineTool {
 public:
  static constexpr EndOfFrame waitForEndOfFrame{};
  static constexpr FixedStep waitForFixedUpdate{};
  static constexpr Seconds waitForSeconds_0_05{0.05f};
  static constexpr Seconds waitForSeconds_0_1{0.1f};
  static constexpr Seconds waitForSeconds_0_12{0.12f};
  static constexpr Seconds waitForSeconds_0_15{0.15f};
  static constexpr Seconds waitForSeconds_0_2{0.2f};
  static constexpr Seconds waitForSeconds_0_27{0.27f};
  static constexpr Seconds waitForSeconds_0_32{0.32f};
  static constexpr Seconds waitForSeconds_0_37{0.37f};
  static constexpr Seconds waitForSeconds_0_42{0.42f};
  static constexpr Seconds waitForSeconds_0_5{0.5f};
  static constexpr Seconds waitForSeconds_0_6{0.6f};
  static constexpr Seconds waitForSeconds_0_8{0.8f};
  static constexpr Seconds waitForSeconds_1{1.f};
  static constexpr Seconds waitForSeconds_1_28{1.28f};
  static constexpr Seconds waitForSeconds_2{2.f};
  static constexpr Seconds waitForSeconds_3{3.f};
  static constexpr Seconds waitForSeconds_5{5.f};
  static constexpr Seconds waitForSeconds_6{6.f};
  static constexpr Seconds waitForSeconds_60{60.f};

  // Never shorter than 0.05 s.
  static constexpr Seconds GetWaitForSeconds(float seconds) {
    return seconds < waitForSeconds_0_05.value ? waitForSeconds_0_05 : Seconds{seconds};
  }

  // Runs the routine and all that it nests, which cost no frame to enter or leave. An exception anywhere in
  // the chain is logged and ends the whole chain.
  static Routine BoostCoroutine(std::string name, Routine routine);

  // An exception in the routine's own steps is logged and ends only this wrapper, so whoever yielded it goes
  // on.
  static Routine SafeCoroutine(std::string name, Routine routine);

  // One step, whatever the routine waits for. The variable is emptied when the routine has ended.
  static void UpdateCoroutine(Routine& routine);

  // How the package store lets its sweep of unreferenced assets be waited for.
  struct UnloadWatch {
    std::function<bool()> isPending;
    std::function<int32_t()> activeRequestCount;
  };
  static void SetUnloadWatch(UnloadWatch watch);

  // Ends at once when no sweep is pending.
  static Routine WaitForUnloadUnusedAssets();
};

class CoroutineToolX {
 public:
  static RoutineHandle X_StartBoostCoroutine(Ref<Component> component, std::string name, Routine routine);
};

}  // namespace zambro
