// A sound file for tests that need a clip of some length.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"

namespace zambro::test {

// One channel of 8-bit samples.
inline std::string SilentWav(float seconds) {
  constexpr uint32_t kRate = 8000;
  const auto number = [](size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
  };
  const auto chunk = [&](const char* tag, const std::string& body) {
    return tag + number(body.size(), 4) + body;
  };
  const std::string format =
      number(1, 2) + number(1, 2) + number(kRate, 4) + number(kRate, 4) + number(1, 2) + number(8, 2);
  const std::string samples(RoundToInt(seconds * kRate), '\x80');
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

}  // namespace zambro::test
