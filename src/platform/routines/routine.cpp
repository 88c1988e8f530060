#include "platform/routines/routine.h"

namespace zambro {

std::optional<Wait> Routine::Step() {
  if (!mHandle || mHandle.done()) return std::nullopt;
  promise_type& promise = mHandle.promise();
  if (promise.mHasOwner && !promise.mOwner) return std::nullopt;

  mHandle.resume();
  if (promise.mError) std::rethrow_exception(std::exchange(promise.mError, nullptr));
  if (mHandle.done()) return std::nullopt;
  return std::exchange(promise.mWait, NextFrame{});
}

}  // namespace zambro
