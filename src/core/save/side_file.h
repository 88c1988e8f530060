// The side files in the configuration folder, by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zambro {

// These two throw FileError. A file that could not be written or removed reads as what it should hold, for
// as long as the process lasts or until the disk takes it.
std::optional<std::string> ReadSideFile(std::string_view name);
void WriteSideFile(std::string_view name, std::string_view bytes);

// A failure is logged.
void DeleteSideFile(std::string_view name);

}  // namespace zambro
