// Runs the programs that draw pictures and make sounds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zambro::pack {

// What the command, found on the PATH and run without a shell, writes for that input. Throws its complaint
// when it fails. Safe on any thread.
std::string RunTool(const std::vector<std::string>& command, std::string_view input = {});

}  // namespace zambro::pack
