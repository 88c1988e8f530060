// Resumes started routines when what they wait for has come. Game code starts them through a component.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/object.h"

namespace zambro {

class Routine;

// A started routine. Another routine can yield it to wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : mId(id) {}

  bool IsRunning() const;
  bool IsFinished() const { return !IsRunning(); }

  // From inside the routine itself, this takes effect at its next yield.
  void Stop() const;

  bool operator==(const RoutineHandle&) const = default;

 private:
  uint64_t mId = 0;
};

namespace routines {

// Runs the first step at once. An exception is logged and ends the routine with all it is nested in.
RoutineHandle Start(Object& host, Routine routine);
void StopAllOf(const Object& host);
size_t RunningCount();

// The frame loop's calls.
void BeginFrame();
void ResumeAfterFixedStep();
void ResumeInFrame();
void ResumeAtEndOfFrame();

}  // namespace routines
}  // namespace zambro
