// Bytes that look random to deflate, so that a compressed copy is no smaller. The same on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zambro::test {

inline std::string Noise(size_t size) {
  std::string noise;
  noise.reserve(size);
  for (uint32_t state = 1; noise.size() < size;)
    noise += static_cast<char>((state = state * 69069 + 1) >> 24);
  return noise;
}

}  // namespace zambro::test
