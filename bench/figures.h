// The table of figures: each measured beside its baseline, and held against its target.
#pragma once

#include <map>
#include <string>

namespace zambro::bench {

// What the runs reported, by key.
using Readings = std::map<std::string, double>;

// Every row of the table, or only those whose readings were all taken.
enum class Rows { All, Read };

// Prints the table, and returns whether every target that it shows holds. A reading that is missing misses
// its target.
bool PrintFigures(const Readings& readings, Rows rows = Rows::All);

}  // namespace zambro::bench
