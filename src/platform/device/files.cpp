#include "platform/device/files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/file_seam.h"
#include "platform/device/paths.h"

namespace zambro::files {
namespace {

namespace fs = std::filesystem;

// A crash can leave a scratch file behind, so listings pass over names that start like this.
constexpr std::string_view kScratchPrefix = ".scratch-";
constexpr size_t kChunkBytes = 64 * 1024;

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

// Makes a rename last. The new file is already in place, so a failure here is not the write's failure.
void SyncFolder(const std::string& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// With every missing parent. It leaves the log to the caller.
void CreateFolders(const std::string& path) {
  if (path.empty() || FolderExists(path)) return;
  BeginOperation(Operation::MakeFolder, path);
  std::error_code error;
  fs::create_directories(path, error);
  if (error) ThrowFileError(Operation::MakeFolder, path, error);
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
    Rename(scratch, path);
  } catch (const FileError& error) {
    if (Exists(scratch)) unlink(scratch.c_str());
    throw FileError(fmt::format("\"{}\" was not written, and is as it was: {}", path, error.what()),
                    error.Reason(), NoteFailedWrite(path, error.Reason()));
  }
  NoteWritten(path);
  SyncFolder(folder);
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
  RequireWholePath(Operation::Rename, from);
  BeginOperation(Operation::Rename, to);
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowFileError(Operation::Rename, from);
}

bool Remove(const std::string& path) {
  BeginOperation(Operation::Remove, path);
  if (unlink(path.c_str()) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) ThrowFileError(Operation::Remove, path);
  return false;
}

void MakeFolders(const std::string& path) {
  if (path.empty() || FolderExists(path)) return;
  try {
    CreateFolders(path);
  } catch (const FileError& error) {
    throw FileError(error.what(), error.Reason(), NoteFailedWrite(path, error.Reason()));
  }
  NoteWritten(path);
}

bool RemoveFolder(const std::string& path) {
  if (!FolderExists(path)) return false;
  BeginOperation(Operation::Remove, path);
  std::error_code error;
  fs::remove_all(path, error);
  if (error) ThrowFileError(Operation::Remove, path, error);
  return true;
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
