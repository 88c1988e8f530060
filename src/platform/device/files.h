// The file system. Every operation passes one seam, where a test can make it fail. Safe on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/text/date_time.h"

namespace zambro {
namespace files {

// Open is for reading; a file opened to write, append or create is OpenToWrite. Sync flushes a file, or a
// folder after a change of its entries.
enum class Operation {
  Open,
  OpenToWrite,
  Read,
  Write,
  Sync,
  Inspect,
  SetTime,
  Rename,
  Remove,
  MakeFolder,
  List
};

}  // namespace files

// What every operation below throws. It names the operation, the path and the reason.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& message, std::error_code reason, bool isRepeat = false,
            std::optional<files::Operation> operation = std::nullopt, bool isInPlace = false)
      : std::runtime_error(message),
        mReason(reason),
        mIsRepeat(isRepeat),
        mOperation(operation),
        mIsInPlace(isInPlace) {}

  // As the system gave it, or the fault hook.
  std::error_code Reason() const { return mReason; }
  // A write or a new folder that failed for the same reason the last time, with no success since. A full
  // disk fails every save until it has room again, and a caller that logs tells of it once.
  bool IsRepeat() const { return mIsRepeat; }
  // The operation that failed, when one did.
  std::optional<files::Operation> FailedOperation() const { return mOperation; }
  // The change was made, but its folder could not be flushed, so that a power cut may still undo it.
  bool IsInPlace() const { return mIsInPlace; }

 private:
  std::error_code mReason;
  bool mIsRepeat;
  std::optional<files::Operation> mOperation;
  bool mIsInPlace;
};

namespace files {

// These two never throw. A folder is not a file.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);

std::string Read(const std::string& path);
// Nothing when there is no such file; a file that cannot be read still throws.
std::optional<std::string> ReadIfExists(const std::string& path);
int64_t Size(const std::string& path);
DateTime WriteTimeUtc(const std::string& path);
void SetWriteTimeUtc(const std::string& path, DateTime time);

// Whatever fails, and whenever the power does, the file holds all of its old bytes or all of the new.
// The first write of a file that succeeds after it has failed says so in the engine's log. A folder that
// cannot be flushed once the new file is in place fails the write too, though the file may then hold the
// new bytes. The folder must exist. The bytes wait in a scratch file beside it, or in `scratchFolder` on the
// same disk when a reader of that folder must never come upon one.
void WriteSafely(const std::string& path, std::string_view bytes, const std::string& scratchFolder = {});
// The same, making the folder and every missing parent first. A folder that cannot be made fails this file.
void WriteSafelyMakingFolders(const std::string& path, std::string_view bytes);
// Replaces `to`, as safely as WriteSafely.
void Copy(const std::string& from, const std::string& to);
// These four flush the folders whose entries they change, so that the change outlasts a power cut; a flush
// that fails fails them.
// Of a file or a folder. Replaces a file at `to`.
void Rename(const std::string& from, const std::string& to);
// False when there was no such file.
bool Remove(const std::string& path);
// With every missing parent.
void MakeFolders(const std::string& path);
// With all that is in it. False when there was no such folder.
bool RemoveFolder(const std::string& path);

// Moves a damaged file out of the way, to a name of its own beside it that nothing reads
// (`<name>.damaged-<UTC date and time>`), so that someone can still look into it. Returns that path.
std::string SetAside(const std::string& path);
// The same, for a file that must also stay where it is.
std::string CopyAside(const std::string& path);
// Whether a file name is one that SetAside gives.
bool IsSetAside(std::string_view name);
// Removes the scratch files that writes of other processes left in the folder, not in its sub-folders,
// when those processes have ended before their rename. Returns how many there were.
int RemoveLeftoverScratch(const std::string& folder);

struct Entry {
  std::string name;
  bool isFolder = false;

  auto operator<=>(const Entry&) const = default;
};

// Both are sorted by name, and empty for a missing folder.
std::vector<Entry> List(const std::string& folder);
// The files at every depth, relative to `folder`.
std::vector<std::string> ListAllFiles(const std::string& folder);

// An open file, for what is too large to handle in one piece: packages and downloads.
class File {
 public:
  // Create empties a file that exists; Append makes one that does not.
  enum class Mode { Read, Create, Append };

  File(std::string path, Mode mode);
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  int64_t Size() const;
  // Fills `buffer` unless the file ends first, and returns the count. Threads may read side by side.
  size_t ReadAt(int64_t offset, std::span<char> buffer) const;
  void Write(std::string_view bytes);
  // Returns once the bytes are on the disk.
  void Sync();

 private:
  std::string mPath;
  int mDescriptor = -1;
};

// The seam.
// Asked before each operation; a reason makes it fail with that reason. Calls never overlap.
using FaultHook = std::function<std::error_code(Operation, const std::string& path)>;

// Replaces the hook and returns the old one. It also forgets which writes have failed, so that the first
// failure under a new hook is never taken for a repeat.
FaultHook SetFaultHook(FaultHook hook);

}  // namespace files
}  // namespace zambro
