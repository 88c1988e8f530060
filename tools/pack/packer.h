// Turns content folders into the packages and bundles that the game reads.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zambro::pack {

struct PackOptions {
  std::vector<std::filesystem::path> roots;  // Each is laid over those before it.
  std::filesystem::path output;
  std::filesystem::path cache;  // May be empty.
  std::string privateKey;
};

struct PackResult {
  std::map<std::string, std::string> origins;  // The file and line behind each name.
  int cacheMisses = 0;
  std::vector<std::string> reports;  // A line for each compressed texture, with its sizes and figure.
};

// Throws ContentError, and then leaves the output alone. The same content and key always give the same bytes,
// and a file whose bytes would not change is not written.
PackResult Pack(const PackOptions& options);

}  // namespace zambro::pack
