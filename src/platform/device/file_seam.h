// What the file operations share among themselves: the fault hook, the writes that are failing, and the
// wording of their errors.
#pragma once

#include <string>
#include <system_error>

#include "platform/device/files.h"

namespace zambro::files {

// Throws for a path with a zero byte, which the system would cut short.
void RequireWholePath(Operation operation, const std::string& path);
// The same, and throws when the fault hook says so.
void BeginOperation(Operation operation, const std::string& path);

// Whether `target` failed to be written for this same reason the last time; it is remembered either way.
bool NoteFailedWrite(const std::string& target, std::error_code reason);
// Forgets that `target` failed, and tells the log when it had.
void NoteWritten(const std::string& target);

[[noreturn]] void ThrowFileError(Operation operation, const std::string& path, std::error_code reason);
// The reason is the one that the last system call left.
[[noreturn]] void ThrowFileError(Operation operation, const std::string& path);

}  // namespace zambro::files
