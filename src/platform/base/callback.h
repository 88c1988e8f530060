// A function to be called later that does nothing once its owner is gone:
//
//   tween.OnComplete({this, [this] { Hide(); }});
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/base/object.h"

namespace zambro {

template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Ref<Object> owner, Function function) : mFunction(std::move(function)), mOwner(owner) {}

  // For a function that touches only statics, or tests for itself that what it uses still exists.
  static Callback WithoutOwner(Function function) {
    Callback callback(nullptr, std::move(function));
    callback.mNeedsOwner = false;
    return callback;
  }

  explicit operator bool() const { return mFunction && (!mNeedsOwner || mOwner); }

  void operator()(Args... args) const {
    if (!*this) return;
    const Function copy = mFunction;  // The function may replace this callback.
    copy(std::forward<Args>(args)...);
  }

 private:
  Function mFunction;
  Ref<Object> mOwner;
  bool mNeedsOwner = true;
};

}  // namespace zambro
