// Finds the installed fonts that the content is set in.
#pragma once

#include <filesystem>
#include <string_view>

namespace zambro::pack {

// The font file of that name, such as "Dosis-Bold.otf", in the system's font folders. Throws when there is
// none.
std::filesystem::path FindSystemFont(std::string_view fileName);

}  // namespace zambro::pack
