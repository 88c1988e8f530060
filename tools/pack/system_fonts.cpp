/*
 * Searches the font folders recursively and returns the first file with exactly the given name, so
 * a copy under /usr/local wins.
 */
#include "pack/system_fonts.h"

#include <stdexcept>

#include <fmt/format.h>

namespace zambro::pack {

std::filesystem::path FindSystemFont(std::string_view fileName) {
  for (const char* folder : {"/usr/local/share/fonts", "/usr/share/fonts"}) {
    // Passing an error code makes a missing folder an empty range instead of an exception.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  throw std::runtime_error(
      fmt::format("the font {} is not installed; scripts/setup installs the fonts", fileName));
}

}  // namespace zambro::pack
