// The side files in the configuration folder, by name.
#pragma once

#include <exception>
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

// Moves a file that cannot be read out of the way, so that its data is not lost with it, and says where it
// went, or why it could not go, for the caller to log.
std::string KeepDamagedSideFile(std::string_view name, const std::exception& flaw);

}  // namespace zambro
