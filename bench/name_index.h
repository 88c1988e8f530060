// The name index's figure: a package's names registered in a fresh index, as the store does at start, timed
// at two sizes in a process of its own.
#pragma once

#include <cstdint>

namespace zambro::bench {

// Reports the seconds per name at 35,000 names and at 3,500, as "names_35000" and "names_3500", and the one
// over the other as "names_ratio". The two are taken in rounds in turn, and each turn registers 35,000 names,
// so both meet the same load on the machine.
void MeasureNameIndex();

// The same at one size, from 3,500 to 35,000 names, for a few turns, reported as "names_COUNT": a run to
// count under a profiler.
void IndexNames(int32_t count);

}  // namespace zambro::bench
