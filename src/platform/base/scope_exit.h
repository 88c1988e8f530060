// Runs a function when its scope is left, in whatever way. In a routine that includes being stopped.
#pragma once

#include <utility>

namespace zambro {

template <class Function>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Function function) : mFunction(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { mFunction(); }

 private:
  Function mFunction;
};

}  // namespace zambro
