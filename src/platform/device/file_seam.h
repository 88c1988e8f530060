// What the file operations share among themselves: the fault hook and the wording of their errors.
#pragma once

#include <string>
#include <system_error>

#include "platform/device/files.h"

namespace zambro::files {

// Throws for a path with a zero byte, which the system would cut short.
void RequireWholePath(Operation operation, const std::string& path);
// The same, and throws when the fault hook says so.
void BeginOperation(Operation operation, const std::string& path);

[[noreturn]] void ThrowFileError(Operation operation, const std::string& path, std::error_code reason);
// The reason is the one that the last system call left.
[[noreturn]] void ThrowFileError(Operation operation, const std::string& path);

}  // namespace zambro::files
