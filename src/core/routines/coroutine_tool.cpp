/*
 * Wraps routines so that an exception is logged with a name and ends the wrapper quietly.
 * `BoostCoroutine` runs nested routines itself on a stack, while `SafeCoroutine` passes them on to
 * whoever steps it. The wait for an asset sweep polls callbacks that are installed separately.
 */
#include "core/routines/coroutine_tool.h"

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "core/logging/log.h"
#include "platform/base/math.h"
#include "platform/device/clock.h"
#include "platform/scene/component.h"

namespace zambro {
namespace {

constexpr int32_t kLongUnloadMilliseconds = 5000;

// A routine and those that are suspended until it ends.
class Chain {
 public:
  explicit Chain(Routine routine) { mRoutines.push_back(std::move(routine)); }

  // Innermost first, as an inner routine may refer to the locals of an outer one.
  ~Chain() {
    while (!mRoutines.empty()) mRoutines.pop_back();
  }

  // The next real wait, or nothing at the chain's end.
  std::optional<Wait> Step() {
    // If A yields B and B yields a wait of one second, a single call steps A, pushes B, steps B
    // and returns the wait. When B ends, it is popped and A goes on within the same call.
    while (!mRoutines.empty()) {
      std::optional<Wait> wait = mRoutines.back().Step();
      if (!wait) {
        mRoutines.pop_back();
      } else if (auto* nested = std::get_if<Routine>(&*wait)) {
        mRoutines.push_back(std::move(*nested));
      } else {
        return wait;
      }
    }
    return std::nullopt;
  }

 private:
  std::vector<Routine> mRoutines;
};

// Takes a `Chain` or a plain `Routine`, as both have `Step`. A failure gives the same empty result
// as a normal end, so the callers need no separate error path.
template <class Steps>
std::optional<Wait> StepOrLog(Steps& steps, std::string_view errorFormat, const std::string& name) {
  try {
    return steps.Step();
  } catch (const std::exception& error) {
    FWDebugUtil::LogError(errorFormat, name, error);
    return std::nullopt;
  }
}

CoroutineTool::UnloadWatch& GetUnloadWatch() {
  static CoroutineTool::UnloadWatch watch;
  return watch;
}

// Without an installed watch nothing counts as pending, so waiting ends at once.
bool IsUnloadPending() { return GetUnloadWatch().isPending && GetUnloadWatch().isPending(); }

}  // namespace

// The arguments are taken by value because the coroutine outlives the call: a reference to a
// caller's temporary would dangle by the time a later step logs the name.
Routine CoroutineTool::BoostCoroutine(std::string name, Routine routine) {
  Chain chain(std::move(routine));
  while (true) {
    std::optional<Wait> wait = StepOrLog(chain, "BoostCoroutine {0} Error : {1}", name);
    if (!wait) co_return;
    co_yield std::move(*wait);
  }
}

Routine CoroutineTool::SafeCoroutine(std::string name, Routine routine) {
  while (true) {
    std::optional<Wait> wait = StepOrLog(routine, "SafeCoroutine {0} Error : {1}", name);
    if (!wait) co_return;
    // A nested routine is yielded like any other wait, so its exceptions do not pass through the
    // handler here.
    co_yield std::move(*wait);
  }
}

void CoroutineTool::UpdateCoroutine(Routine& routine) {
  if (!routine.Step()) routine = {};
}

void CoroutineTool::SetUnloadWatch(UnloadWatch watch) { GetUnloadWatch() = std::move(watch); }

Routine CoroutineTool::WaitForUnloadUnusedAssets() {
  if (!IsUnloadPending()) co_return;
  FWDebugUtil::Log("[CoroutineTool]Waiting for UnloadUnusedAssets");
  int32_t lastReport = clocks::TickCount();
  while (IsUnloadPending()) {
    // The tick count is a 32-bit number that may wrap. From 2147483647 to -2147483648 the wrapping
    // difference is 1, where a plain subtraction would overflow.
    if (WrappingSub(clocks::TickCount(), lastReport) > kLongUnloadMilliseconds) {
      FWDebugUtil::Log("Waiting for UnloadUnusedAssets long time : activeRequests.Count={0}",
                       GetUnloadWatch().activeRequestCount());
      // Restarting the measure keeps the report to one for each further five seconds or so, not
      // one a frame.
      lastReport = clocks::TickCount();
    }
    co_yield waitForEndOfFrame;
  }
}

RoutineHandle CoroutineToolX::X_StartBoostCoroutine(Ref<Component> component, std::string name,
                                                    Routine routine) {
  return component->StartRoutine(CoroutineTool::BoostCoroutine(std::move(name), std::move(routine)));
}

}  // namespace zambro
