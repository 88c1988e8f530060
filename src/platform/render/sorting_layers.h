// The sorting layers: the first thing that decides what is drawn over what.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zambro::sorting_layers {

inline constexpr int kDefault = 0;

// Back to front. A layer's id is its distance from "Default", which comes first unless the list places it.
// Define them before anything is drawn or any id is asked for.
void Define(std::initializer_list<std::string_view> names);

// A name that is not defined gives the default layer, and an id that is not gives an empty name.
int FromName(std::string_view name);
std::string NameOf(int id);

}  // namespace zambro::sorting_layers
