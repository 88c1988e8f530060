#include "platform/routines/routine.h"

namespace zambro {
namespace {

// A condition mostly reads the routine's owner, which a host other than the owner can outlive.
void EndWithOwner(Until& until, Ref<const Object> owner) {
  until.test = [owner, test = std::move(until.test)] { return !owner || test(); };
}

}  // namespace

std::optional<Wait> Routine::Step() {
  if (!mHandle || mHandle.done()) return std::nullopt;
  promise_type& promise = mHandle.promise();
  if (promise.mHasOwner && !promise.mOwner) return std::nullopt;

  mHandle.resume();
  if (promise.mError) std::rethrow_exception(std::exchange(promise.mError, nullptr));
  if (mHandle.done()) return std::nullopt;
  if (auto* until = std::get_if<Until>(&promise.mWait); until != nullptr && promise.mHasOwner) {
    EndWithOwner(*until, promise.mOwner);
  }
  return std::exchange(promise.mWait, NextFrame{});
}

}  // namespace zambro
