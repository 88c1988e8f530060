/*
 * Gives each layer name a number, which is the name's place in a list that only grows.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace zambro::layers {

int FromName(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const auto layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // Only a new name gets here, since 32 known names have places 0 to 31.
  if (layer == kCount) throw std::length_error("no layer is left for '" + std::string(name) + "'");
  if (layer == std::ssize(names)) names.emplace_back(name);
  return layer;
}

}  // namespace zambro::layers
