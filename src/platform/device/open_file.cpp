/*
 * Wraps a POSIX file descriptor that is closed with its object. Opening, Size, ReadAt, Write and
 * Sync each announce themselves to BeginOperation before the system call, and report a failed call
 * through ThrowFileError. Reading and writing loop, because the system may move fewer bytes than
 * it was asked to.
 */
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/file_seam.h"
#include "platform/device/files.h"

namespace zambro::files {
namespace {

constexpr mode_t kNewFilePermissions = 0666;

int FlagsFor(File::Mode mode) {
  if (mode == File::Mode::Read) return O_RDONLY;
  return O_WRONLY | O_CREAT | (mode == File::Mode::Create ? O_TRUNC : O_APPEND);
}

}  // namespace

File::File(std::string path, Mode mode) : mPath(std::move(path)) {
  const Operation operation = mode == Mode::Read ? Operation::Open : Operation::OpenToWrite;
  BeginOperation(operation, mPath);
  // O_CLOEXEC keeps the descriptor from leaking into a program that this process executes.
  mDescriptor = open(mPath.c_str(), FlagsFor(mode) | O_CLOEXEC, kNewFilePermissions);
  if (mDescriptor < 0) ThrowFileError(operation, mPath);
}

// The swap leaves `other` with the initial -1, so its destructor closes nothing.
File::File(File&& other) noexcept { *this = std::move(other); }

// The file this object held passes to `other`, and stays open until that one is destroyed or
// assigned to something else.
File& File::operator=(File&& other) noexcept {
  std::swap(mPath, other.mPath);
  std::swap(mDescriptor, other.mDescriptor);
  return *this;
}

File::~File() {
  if (mDescriptor >= 0) close(mDescriptor);
}

int64_t File::Size() const {
  BeginOperation(Operation::Inspect, mPath);
  struct stat status{};
  if (fstat(mDescriptor, &status) != 0) ThrowFileError(Operation::Inspect, mPath);
  return status.st_size;
}

size_t File::ReadAt(int64_t offset, std::span<char> buffer) const {
  BeginOperation(Operation::Read, mPath);
  size_t total = 0;
  while (total < buffer.size()) {
    // pread takes its own offset and leaves the descriptor's position alone, which is what lets
    // threads share it.
    const ssize_t count = pread(mDescriptor, buffer.data() + total, buffer.size() - total,
                                offset + static_cast<int64_t>(total));
    // The end of the file: 8 bytes asked for at offset 6 of a 10-byte file return 4.
    if (count == 0) break;
    if (count < 0 && errno != EINTR) ThrowFileError(Operation::Read, mPath);
    if (count > 0) total += count;
  }
  return total;
}

void File::Write(std::string_view bytes) {
  BeginOperation(Operation::Write, mPath);
  while (!bytes.empty()) {
    const ssize_t count = write(mDescriptor, bytes.data(), bytes.size());
    // A call interrupted by a signal is tried again. After a real failure, the parts already
    // written stay in the file.
    if (count < 0 && errno != EINTR) ThrowFileError(Operation::Write, mPath);
    if (count > 0) bytes.remove_prefix(count);
  }
}

void File::Sync() {
  BeginOperation(Operation::Sync, mPath);
  if (fsync(mDescriptor) != 0) ThrowFileError(Operation::Sync, mPath);
}

}  // namespace zambro::files
