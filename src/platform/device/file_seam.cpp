/*
 * Gives file operations their common checks and errors. BeginOperation runs before the system call
 * and throws for a bad path or a fault from the hook. Writers report each outcome through
 * NoteFailedWrite or NoteWritten, whose memory tells a repeated failure from a new one.
 */
#include "platform/device/file_seam.h"

#include <cerrno>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace zambro::files {
namespace {

struct Seam {
  std::mutex mLock;
  FaultHook mHook;
  // The files and folders whose last write failed, and why.
  std::map<std::string, std::error_code, std::less<>> mFailing;
};

// Never destroyed: destructors of other statics may still write files.
Seam& GetSeam() {
  static auto* seam = new Seam;
  return *seam;
}

std::string_view Verb(Operation operation) {
  switch (operation) {
    case Operation::Open: return "open";
    case Operation::OpenToWrite: return "open for writing";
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
  // Failures seen under the old hook would make the first one under the new hook count as a
  // repeat.
  GetSeam().mFailing.clear();
  return std::exchange(GetSeam().mHook, std::move(hook));
}

bool NoteFailedWrite(const std::string& target, std::error_code reason) {
  const std::scoped_lock lock(GetSeam().mLock);
  const auto [entry, isNew] = GetSeam().mFailing.try_emplace(target, reason);
  // The newest reason replaces the old one: disk full, disk full, access denied gives false, true,
  // false.
  return !isNew && std::exchange(entry->second, reason) == reason;
}

void NoteWritten(const std::string& target) {
  {
    // The lock ends before the log is called, so logging never runs under it.
    const std::scoped_lock lock(GetSeam().mLock);
    if (GetSeam().mFailing.erase(target) == 0) return;
  }
  engine_log::Info(fmt::format("Writing \"{}\" works again", target));
}

void RequireWholePath(Operation operation, const std::string& path) {
  if (const size_t zero = path.find('\0'); zero != std::string::npos) {
    ThrowFileError(operation, path.substr(0, zero), std::make_error_code(std::errc::invalid_argument));
  }
}

void BeginOperation(Operation operation, const std::string& path) {
  RequireWholePath(operation, path);
  const std::scoped_lock lock(GetSeam().mLock);
  if (!GetSeam().mHook) return;
  // The hook runs with the lock held, so it must not start a file operation or replace itself.
  if (const std::error_code fault = GetSeam().mHook(operation, path)) ThrowFileError(operation, path, fault);
}

void ThrowFileError(Operation operation, const std::string& path, std::error_code reason) {
  // Marked as no repeat; Replace and MakeFolders wrap the error and fill that in from
  // NoteFailedWrite.
  throw FileError(fmt::format("cannot {} \"{}\": {}", Verb(operation), path, reason.message()), reason, false,
                  operation);
}

void ThrowFileError(Operation operation, const std::string& path) {
  // Call this before anything else can change errno. SyncFolder has to close its descriptor first,
  // so it saves the reason and passes it on.
  ThrowFileError(operation, path, {errno, std::generic_category()});
}

}  // namespace zambro::files
