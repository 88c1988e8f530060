#include "platform/routines/scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/log.h"
#include "platform/device/clock.h"
#include "platform/routines/routine.h"

namespace zambro {
namespace {

struct Run {
  uint64_t mId = 0;
  Ref<Object> mHost;
  std::vector<Routine> mChain;  // The innermost routine is the last.
  Wait mWait;
  uint64_t mWaitFrame = 0;
  double mWaitStart = 0.0;
  bool mIsOver = false;
  bool mIsStepping = false;
};

struct Scheduler {
  std::vector<std::unique_ptr<Run>> mRuns;  // In starting order, so sorted by id.
  uint64_t mLastId = 0;
  uint64_t mFrame = 0;
};

// Never destroyed: a suspended routine's locals may use other statics.
Scheduler& GetScheduler() {
  static auto* scheduler = new Scheduler;
  return *scheduler;
}

Run* FindRunning(uint64_t id) {
  const auto& runs = GetScheduler().mRuns;
  const auto found = std::ranges::lower_bound(runs, id, {}, [](const auto& run) { return run->mId; });
  return found != runs.end() && (*found)->mId == id && !(*found)->mIsOver ? found->get() : nullptr;
}

void End(Run& run) {
  run.mIsOver = true;
  if (run.mIsStepping) return;
  // Innermost first, as an inner routine may refer to the locals of an outer one.
  std::vector<Routine> chain = std::exchange(run.mChain, {});
  run.mWait = NextFrame{};
  while (!chain.empty()) chain.pop_back();
}

// The next real wait of the chain, or nothing at its end.
std::optional<Wait> StepChain(Run& run) {
  bool justEntered = false;
  while (!run.mIsOver && !run.mChain.empty()) {
    std::optional<Wait> wait = run.mChain.back().Step();
    if (!wait) {
      run.mChain.pop_back();
      // Yielding a routine that never waits still takes a frame, so a loop over such routines cannot hang.
      if (justEntered) return NextFrame{};
    } else if (auto* nested = std::get_if<Routine>(&*wait)) {
      run.mChain.push_back(std::move(*nested));
      justEntered = true;
    } else {
      return wait;
    }
  }
  return std::nullopt;
}

void Advance(Run& run) {
  std::optional<Wait> wait;
  run.mIsStepping = true;
  Guarded(run.mHost->Type().name, [&] { wait = StepChain(run); });
  run.mIsStepping = false;
  if (!wait || run.mIsOver) return End(run);

  run.mWait = std::move(*wait);
  run.mWaitFrame = GetScheduler().mFrame;
  run.mWaitStart = clocks::PreciseGameTime();
}

bool IsDueInFrame(Run& run) {
  if (const auto* until = std::get_if<Until>(&run.mWait)) {
    bool isDue = false;
    if (!Guarded(run.mHost->Type().name, [&] { isDue = until->test(); })) End(run);
    return isDue && !run.mIsOver;
  }
  if (run.mWaitFrame == GetScheduler().mFrame) return false;
  if (const auto* seconds = std::get_if<Seconds>(&run.mWait)) {
    return clocks::PreciseGameTime() - run.mWaitStart + clocks::kTimeTolerance >= seconds->value;
  }
  return std::holds_alternative<NextFrame>(run.mWait);
}

// Each routine gets at most one turn, and those started during the pass get none.
void ResumeWhere(bool (*isDue)(Run&)) {
  auto& runs = GetScheduler().mRuns;
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    Run& run = *runs[i];
    if (!run.mHost) End(run);
    if (!run.mIsOver && isDue(run)) Advance(run);
  }
  std::erase_if(runs, [](const auto& run) { return run->mIsOver; });
}

}  // namespace

bool RoutineHandle::IsRunning() const { return FindRunning(mId) != nullptr; }

void RoutineHandle::Stop() const {
  if (Run* run = FindRunning(mId)) End(*run);
}

namespace routines {

RoutineHandle Start(Object& host, Routine routine) {
  Scheduler& scheduler = GetScheduler();
  Run& run = *scheduler.mRuns.emplace_back(std::make_unique<Run>());
  run.mId = ++scheduler.mLastId;
  run.mHost = host;
  run.mChain.push_back(std::move(routine));
  Advance(run);
  return RoutineHandle(run.mId);
}

void StopAllOf(const Object& host) {
  const auto& runs = GetScheduler().mRuns;
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    if (runs[i]->mHost.Id() == host.Id()) End(*runs[i]);
  }
}

size_t RunningCount() {
  return std::ranges::count_if(GetScheduler().mRuns, [](const auto& run) { return !run->mIsOver; });
}

void BeginFrame() { ++GetScheduler().mFrame; }

void ResumeAfterFixedStep() {
  ResumeWhere([](Run& run) { return std::holds_alternative<FixedStep>(run.mWait); });
}

void ResumeInFrame() { ResumeWhere(IsDueInFrame); }

void ResumeAtEndOfFrame() {
  ResumeWhere([](Run& run) { return std::holds_alternative<EndOfFrame>(run.mWait); });
}

}  // namespace routines
}  // namespace zambro
