// Times a scope on the real clock, and logs one line when it ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/clock.h"

namespace zambro {

class TinyPerf {
 public:
  // The timer's ticks in a second, and the nanoseconds in one tick.
  static constexpr int64_t freq = 1'000'000'000;
  static constexpr double cpu_factor = 1e9 / freq;

  static int64_t GetTick() { return clocks::RealNanoseconds(); }

  explicit TinyPerf(std::string_view name, bool enable = true) : TinyPerf({}, name, enable) {}
  TinyPerf(std::string_view prefix, std::string_view name, bool enable);
  TinyPerf(const TinyPerf&) = delete;
  TinyPerf& operator=(const TinyPerf&) = delete;
  ~TinyPerf();

  // Ends the scope ahead of the destructor.
  void Dispose();

  // At most 256 characters: a name that does not fit is shortened.
  static std::string Line(std::string_view name, int64_t nanoseconds);

 private:
  std::optional<std::string> m_name;
  int64_t m_tick = 0;
};

}  // namespace zambro
