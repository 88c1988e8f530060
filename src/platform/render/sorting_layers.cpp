/*
 * Keeps the layer names in one ordered list and derives ids from positions in it, so an id holds
 * only until Define replaces the list.
 */
#include "platform/render/sorting_layers.h"

#include <algorithm>
#include <vector>

namespace zambro::sorting_layers {
namespace {

constexpr std::string_view kDefaultName = "Default";

std::vector<std::string>& Names() {
  static std::vector<std::string> names{std::string(kDefaultName)};
  return names;
}

int IndexOf(std::string_view name) {
  // Equals the size of the list when the name is absent, which IsDefined tests.
  return static_cast<int>(std::ranges::find(Names(), name) - Names().begin());
}

bool IsDefined(std::string_view name) { return IndexOf(name) < std::ssize(Names()); }

}  // namespace

void Define(std::initializer_list<std::string_view> names) {
  Names() = std::vector<std::string>(names.begin(), names.end());
  if (!IsDefined(kDefaultName)) Names().emplace(Names().begin(), kDefaultName);
}

int FromName(std::string_view name) {
  // For "Back", "Default", "Front" the ids are -1, 0 and 1.
  return IsDefined(name) ? IndexOf(name) - IndexOf(kDefaultName) : kDefault;
}

std::string NameOf(int id) {
  // Added in 64 bits, because a very large id plus the index could overflow an int.
  const int64_t index = int64_t{id} + IndexOf(kDefaultName);
  return index >= 0 && index < std::ssize(Names()) ? Names()[index] : std::string();
}

}  // namespace zambro::sorting_layers
