// The script module `Bench`, with which the runs' scripts time the game from inside it.
#pragma once

#include <cstdint>

namespace zambro::bench {

// `since` is the steady clock's reading when the bench started this process. With `withDevice`, every lap
// first presents the frame's draw list through the game's graphics device, as a window would.
void RegisterBenchCalls(int64_t since, bool withDevice);

}  // namespace zambro::bench
