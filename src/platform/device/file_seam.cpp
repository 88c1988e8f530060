#include "platform/device/file_seam.h"

#include <cerrno>
#include <mutex>
#include <utility>

#include <fmt/format.h>

namespace zambro::files {
namespace {

struct Seam {
  std::mutex mLock;
  FaultHook mHook;
};

// Never destroyed: destructors of other statics may still write files.
Seam& GetSeam() {
  static auto* seam = new Seam;
  return *seam;
}

std::string_view Verb(Operation operation) {
  switch (operation) {
    case Operation::Open: return "open";
    case Operation::Read: return "read";
    case Operation::Write: return "write";
    case Operation::Sync: return "flush";
    case Operation::Inspect: return "inspect";
    case Operation::SetTime: return "set the time of";
    case Operation::Rename: return "rename";
    case Operation::Remove: return "remove";
    case Operation::MakeFolder: return "make the folder";
    case Operation::List: return "list";
  }
  return "use";
}

}  // namespace

FaultHook SetFaultHook(FaultHook hook) {
  const std::scoped_lock lock(GetSeam().mLock);
  return std::exchange(GetSeam().mHook, std::move(hook));
}

void RequireWholePath(Operation operation, const std::string& path) {
  if (const size_t zero = path.find('\0'); zero != std::string::npos) {
    ThrowFileError(operation, path.substr(0, zero), std::make_error_code(std::errc::invalid_argument));
  }
}

void BeginOperation(Operation operation, const std::string& path) {
  RequireWholePath(operation, path);
  const std::scoped_lock lock(GetSeam().mLock);
  if (GetSeam().mHook && GetSeam().mHook(operation, path)) {
    ThrowFileError(operation, path, std::make_error_code(std::errc::io_error));
  }
}

void ThrowFileError(Operation operation, const std::string& path, std::error_code reason) {
  throw FileError(fmt::format("cannot {} \"{}\": {}", Verb(operation), path, reason.message()));
}

void ThrowFileError(Operation operation, const std::string& path) {
  ThrowFileError(operation, path, {errno, std::generic_category()});
}

}  // namespace zambro::files
