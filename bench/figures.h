// The table of figures: each measured beside its baseline, and held against its target.
#pragma once

#include <map>
#include <string>

namespace zambro::bench {

// What the runs reported, by key.
using Readings = std::map<std::string, double>;

// Prints the table, and returns whether every target holds. A reading that is missing misses its target.
bool PrintFigures(const Readings& readings);

}  // namespace zambro::bench
