// Where the program's files are. No path ends in a slash, and asking for a folder does not make it.
#pragma once

#include <string>

namespace zambro::folders {

// The folder of the running executable.
std::string Program();
// The packed content that came with the program. By default "content" beside the executable.
std::string Content();
// The player's data. By default "zambro" in the user's data folder.
std::string Persistent();

// The empty text brings the default back.
void SetContent(const std::string& path);
void SetPersistent(const std::string& path);

}  // namespace zambro::folders
