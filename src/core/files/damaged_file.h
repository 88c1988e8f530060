// Files of the player's data that cannot be read. Each is moved out of the way rather than deleted or
// overwritten, so that someone can still look into it, and the log says where it went.
#pragma once

#include <string>
#include <string_view>

namespace zambro {

// Moves the file aside and returns what to log: that it is damaged, why, and where it is kept, or why it
// could not be kept.
std::string KeepDamagedFile(const std::string& path, std::string_view flaw);

// Removes what writes of an earlier process left half done, in the data folder and its configuration
// folder; a failure is logged. The game calls it once, at start, before it writes anything.
void RemoveLeftoverScratchFiles();

}  // namespace zambro
