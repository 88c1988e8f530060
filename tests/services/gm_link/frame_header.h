// The head of a frame to the GM tool, spelled out by hand: the sizes of its text and of its data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "services/gm_link/frames.h"

namespace zambro::test {

inline std::string Header(uint32_t textSize, uint32_t dataSize) {
  const std::array sizes{textSize, dataSize};
  return {reinterpret_cast<const char*>(sizes.data()), GM_TOOL::k_pkg_head_size};
}

}  // namespace zambro::test
