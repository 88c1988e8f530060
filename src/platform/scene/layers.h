// The layers that scene objects are on, by which cameras choose what they draw and hit.
#pragma once

#include <cstdint>
#include <string_view>

namespace zambro::layers {

inline constexpr int kDefault = 0;
inline constexpr int kCount = 32;

// "Default" is layer 0; any other name gets the next free number at its first use.
int FromName(std::string_view name);

constexpr uint32_t MaskOf(int layer) { return layer >= 0 && layer < kCount ? 1U << layer : 0U; }

}  // namespace zambro::layers
