// Step routines: work that spans frames, written as a coroutine that yields what it waits for.
//
//   Routine Toast::Show(std::string text) {
//     mLabel->SetText(std::move(text));
//     co_yield Seconds{kHoldSeconds};
//     co_yield FadeOut();  // Another routine, a tween, or anything else with IsFinished().
//   }
//
// Take parameters by value, and never make a capturing lambda a routine: neither outlives the first wait.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <variant>

#include "platform/base/object.h"

namespace zambro {

struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};

// Of game time.
struct Seconds {
  float value = 0.f;
};

// Tested once a frame, after the tweens.
struct Until {
  explicit Until(std::function<bool()> condition) : test(std::move(condition)) {}

  std::function<bool()> test;
};

class Routine;

// A yielded routine runs at once, and the one that yielded it goes on in the frame in which it ends.
using Wait = std::variant<NextFrame, EndOfFrame, FixedStep, Seconds, Until, Routine>;

// Does nothing until it is stepped, which Component::StartRoutine arranges. A member routine of an engine
// object, or a function whose first parameter is one, ends silently once that object is gone.
class [[nodiscard]] Routine {
 public:
  class promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(mHandle, other.mHandle);
    return *this;
  }
  ~Routine() {
    if (mHandle) mHandle.destroy();
  }

  // False for a routine that holds no work.
  explicit operator bool() const { return static_cast<bool>(mHandle); }

  // Runs to the next yield and returns it; nothing when the routine has ended. What it throws is passed on.
  std::optional<Wait> Step();

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : mHandle(handle) {}

  std::coroutine_handle<promise_type> mHandle;
};

class Routine::promise_type {
 public:
  promise_type() = default;

  template <class Owner, class... Rest>
    requires std::derived_from<std::remove_cvref_t<Owner>, Object>
  explicit promise_type(Owner& owner, Rest&... /*rest*/) : mOwner(&owner), mHasOwner(true) {}

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { mError = std::current_exception(); }

  std::suspend_always yield_value(Wait wait) {
    mWait = std::move(wait);
    return {};
  }

  template <class Work>
    requires requires(const Work& work) { work.IsFinished(); }
  std::suspend_always yield_value(const Work& work) {
    return yield_value(Until([work] { return work.IsFinished(); }));
  }

 private:
  friend class Routine;

  Wait mWait;
  std::exception_ptr mError;
  Ref<const Object> mOwner;
  bool mHasOwner = false;
};

}  // namespace zambro
