#include "platform/device/files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/clock.h"
#include "platform/device/file_seam.h"
#include "platform/device/paths.h"

namespace zambro::files {
namespace {

namespace fs = std::filesystem;

// A crash can leave a scratch file behind, so listings pass over names that start like this.
constexpr std::string_view kScratchPrefix = ".scratch-";
constexpr std::string_view kAsideMark = ".damaged-";
constexpr size_t kChunkBytes = 64 * 1024;
constexpr mode_t kNewFolderPermissions = 0777;

fs::file_type TypeOf(const std::string& path) {
  std::error_code ignored;
  return path.find('\0') == std::string::npos ? fs::status(path, ignored).type() : fs::file_type::none;
}

struct stat StatusOf(const std::string& path) {
  BeginOperation(Operation::Inspect, path);
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) ThrowFileError(Operation::Inspect, path);
  return status;
}

// Reads to the real end, since the size that some files report is not their length.
template <class Consumer>
void ForEachChunk(const File& file, Consumer consume) {
  std::array<char, kChunkBytes> chunk;
  size_t count = kChunkBytes;
  for (int64_t offset = 0; count == kChunkBytes; offset += kChunkBytes) {
    count = file.ReadAt(offset, chunk);
    consume(std::string_view(chunk.data(), count));
  }
}

// Makes a change of the folder's entries outlast a power cut. A file system that cannot flush a folder at
// all keeps its entries as it goes.
void SyncFolder(std::string_view folder) {
  const std::string path = folder.empty() ? "." : std::string(folder);
  BeginOperation(Operation::Sync, path);
  const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) ThrowFileError(Operation::Sync, path);
  const int result = fsync(descriptor);
  const int reason = errno;
  close(descriptor);
  if (result != 0 && reason != EINVAL)
    ThrowFileError(Operation::Sync, path, {reason, std::generic_category()});
}

void MoveEntry(const std::string& from, const std::string& to) {
  RequireWholePath(Operation::Rename, from);
  BeginOperation(Operation::Rename, to);
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowFileError(Operation::Rename, from);
}

// The folder that holds the entry, also when a folder's path ends in a slash.
std::string_view ParentOf(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  return paths::Folder(path);
}

void SyncFoldersOf(const std::string& from, const std::string& to) {
  SyncFolder(ParentOf(to));
  if (ParentOf(from) != ParentOf(to)) SyncFolder(ParentOf(from));
}

// With every missing parent, each flushed into the folder that holds it. It leaves the log to the caller.
void CreateFolders(const std::string& path) {
  if (path.empty() || FolderExists(path)) return;
  const std::string_view parent = ParentOf(path);
  CreateFolders(std::string(parent));
  BeginOperation(Operation::MakeFolder, path);
  if (mkdir(path.c_str(), kNewFolderPermissions) != 0 && (errno != EEXIST || !FolderExists(path)))
    ThrowFileError(Operation::MakeFolder, path);
  SyncFolder(parent);
}

struct ReplaceOptions {
  std::string scratchFolder;
  bool makesFolder = false;
};

// One count for every kind of write. Inside Replace each of its instances would count for itself, and two
// writers of one folder would take the same scratch file.
std::string NewScratchName() {
  static std::atomic<uint64_t> scratchCount = 0;
  return fmt::format("{}{}-{}", kScratchPrefix, getpid(), ++scratchCount);
}

template <class Filler>
void Replace(const std::string& path, Filler fill, const ReplaceOptions& options = {}) {
  const std::string folder(paths::Folder(path));
  const std::string scratch =
      paths::Join(options.scratchFolder.empty() ? folder : options.scratchFolder, NewScratchName());
  try {
    if (options.makesFolder) CreateFolders(folder);
    File file(scratch, File::Mode::Create);
    fill(file);
    file.Sync();
    MoveEntry(scratch, path);
  } catch (const FileError& error) {
    if (Exists(scratch)) unlink(scratch.c_str());
    throw FileError(fmt::format("\"{}\" was not written, and is as it was: {}", path, error.what()),
                    error.Reason(), NoteFailedWrite(path, error.Reason()), error.FailedOperation());
  }
  try {
    SyncFoldersOf(scratch, path);
  } catch (const FileError& error) {
    throw FileError(
        fmt::format("\"{}\" was written, but a power cut could still undo it: {}", path, error.what()),
        error.Reason(), NoteFailedWrite(path, error.Reason()), error.FailedOperation(), true);
  }
  NoteWritten(path);
}

// Whether a process of that number runs. One that runs under another user still counts, and so does the
// number of a process that took a dead one's: its scratch file then waits for a later start.
bool IsRunning(std::string_view number) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), pid);
  // Zero would ask after this process's group, and no process has a number beyond the type's range.
  if (error != std::errc() || end != number.data() + number.size() || pid <= 0) return false;
  return kill(pid, 0) == 0 || errno == EPERM;
}

// Whether the name is one that NewScratchName gives, in another process that has ended, so that no write
// can still be filling it.
bool IsLeftoverScratchName(std::string_view name) {
  if (!name.starts_with(kScratchPrefix)) return false;
  name.remove_prefix(kScratchPrefix.size());
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos) return false;
  const std::string_view owner = name.substr(0, dash);
  const std::string_view count = name.substr(dash + 1);
  const auto isNumber = [](std::string_view digits) {
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  };
  return isNumber(owner) && isNumber(count) && owner != std::to_string(getpid()) && !IsRunning(owner);
}

// A name beside `path` that nothing holds yet.
std::string AsideName(const std::string& path) {
  const DateTime now = clocks::UtcNow();
  const std::string stamped =
      fmt::format("{}{}{:04}{:02}{:02}T{:02}{:02}{:02}", path, kAsideMark, now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.TimeOfDay().Minutes(), now.Second());
  std::string aside = stamped;
  for (int copy = 2; Exists(aside) || FolderExists(aside); ++copy)
    aside = fmt::format("{}-{}", stamped, copy);
  return aside;
}

void CollectFiles(const std::string& root, const std::string& below, std::vector<std::string>& found) {
  for (const Entry& entry : List(paths::Join(root, below))) {
    const std::string path = paths::Join(below, entry.name);
    if (entry.isFolder) {
      CollectFiles(root, path, found);
    } else {
      found.push_back(path);
    }
  }
}

}  // namespace

bool Exists(const std::string& path) { return TypeOf(path) == fs::file_type::regular; }

bool FolderExists(const std::string& path) { return TypeOf(path) == fs::file_type::directory; }

std::string Read(const std::string& path) {
  std::string bytes;
  ForEachChunk(File(path, File::Mode::Read), [&](std::string_view chunk) { bytes += chunk; });
  return bytes;
}

std::optional<std::string> ReadIfExists(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  return Read(path);
}

int64_t Size(const std::string& path) { return StatusOf(path).st_size; }

DateTime WriteTimeUtc(const std::string& path) { return DateTime::FromUnixSeconds(StatusOf(path).st_mtime); }

void SetWriteTimeUtc(const std::string& path, DateTime time) {
  BeginOperation(Operation::SetTime, path);
  const std::array<timespec, 2> accessAndWrite{{{0, UTIME_OMIT}, {time.ToUnixSeconds(), 0}}};
  if (utimensat(AT_FDCWD, path.c_str(), accessAndWrite.data(), 0) != 0)
    ThrowFileError(Operation::SetTime, path);
}

void WriteSafely(const std::string& path, std::string_view bytes, const std::string& scratchFolder) {
  Replace(path, [bytes](File& file) { file.Write(bytes); }, {.scratchFolder = scratchFolder});
}

void WriteSafelyMakingFolders(const std::string& path, std::string_view bytes) {
  Replace(path, [bytes](File& file) { file.Write(bytes); }, {.makesFolder = true});
}

void Copy(const std::string& from, const std::string& to) {
  const File source(from, File::Mode::Read);
  Replace(to, [&](File& file) { ForEachChunk(source, [&](std::string_view chunk) { file.Write(chunk); }); });
}

void Rename(const std::string& from, const std::string& to) {
  MoveEntry(from, to);
  SyncFoldersOf(from, to);
}

bool Remove(const std::string& path) {
  BeginOperation(Operation::Remove, path);
  if (unlink(path.c_str()) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) ThrowFileError(Operation::Remove, path);
    return false;
  }
  SyncFolder(ParentOf(path));
  return true;
}

void MakeFolders(const std::string& path) {
  if (path.empty() || FolderExists(path)) return;
  try {
    CreateFolders(path);
  } catch (const FileError& error) {
    throw FileError(fmt::format("the folder \"{}\" was not made: {}", path, error.what()), error.Reason(),
                    NoteFailedWrite(path, error.Reason()), error.FailedOperation());
  }
  NoteWritten(path);
}

bool RemoveFolder(const std::string& path) {
  if (!FolderExists(path)) return false;
  BeginOperation(Operation::Remove, path);
  std::error_code error;
  fs::remove_all(path, error);
  if (error) ThrowFileError(Operation::Remove, path, error);
  SyncFolder(ParentOf(path));
  return true;
}

std::string SetAside(const std::string& path) {
  const std::string aside = AsideName(path);
  Rename(path, aside);
  return aside;
}

std::string CopyAside(const std::string& path) {
  const std::string aside = AsideName(path);
  Copy(path, aside);
  return aside;
}

bool IsSetAside(std::string_view name) {
  const size_t mark = name.rfind(kAsideMark);
  return mark != std::string_view::npos && mark > 0 && name.size() > mark + kAsideMark.size() &&
         std::isdigit(static_cast<unsigned char>(name[mark + kAsideMark.size()]));
}

int RemoveLeftoverScratch(const std::string& folder) {
  if (!FolderExists(folder)) return 0;
  BeginOperation(Operation::List, folder);
  std::vector<std::string> leftovers;
  std::error_code error;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename();
    if (IsLeftoverScratchName(name) && Exists(it->path())) leftovers.push_back(name);
  }
  if (error) ThrowFileError(Operation::List, folder, error);
  for (const std::string& name : leftovers) Remove(paths::Join(folder, name));
  return static_cast<int>(leftovers.size());
}

std::vector<Entry> List(const std::string& folder) {
  std::vector<Entry> entries;
  if (!FolderExists(folder)) return entries;
  BeginOperation(Operation::List, folder);
  std::error_code error;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename();
    if (!name.starts_with(kScratchPrefix)) entries.push_back({name, FolderExists(it->path())});
  }
  if (error) ThrowFileError(Operation::List, folder, error);
  std::ranges::sort(entries);
  return entries;
}

std::vector<std::string> ListAllFiles(const std::string& folder) {
  std::vector<std::string> found;
  if (FolderExists(folder)) CollectFiles(folder, "", found);
  std::ranges::sort(found);
  return found;
}

}  // namespace zambro::files
