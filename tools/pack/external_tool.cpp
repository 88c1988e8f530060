/*
 * Runs a program with its input, output and complaints in memory files, and returns what it wrote.
 * RunTool fills the first file before the start, waits for the process to end, and only then reads
 * one of the other two: the output after exit status 0, the complaints otherwise, which go into
 * the exception.
 */
#include "pack/external_tool.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zambro::pack {
namespace {

// Reads errno, so it must directly follow the call it checks.
void Check(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), "cannot talk to a tool");
}

// A file in memory. Unlike a pipe it never fills up, so nobody has to read while the tool runs.
class Stream {
 public:
  // pwrite leaves the file's offset at 0, where the tool starts reading. MFD_CLOEXEC keeps this
  // descriptor out of started programs; adddup2 in Start gives them copies without that flag.
  explicit Stream(std::string_view bytes = {}) : mDescriptor(memfd_create("zambro-pack", MFD_CLOEXEC)) {
    Check(mDescriptor >= 0 &&
          (bytes.empty() || pwrite(mDescriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes)));
  }
  ~Stream() { close(mDescriptor); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  int Descriptor() const { return mDescriptor; }

  std::string Bytes() const {
    std::string bytes(static_cast<size_t>(lseek(mDescriptor, 0, SEEK_END)), '\0');
    // The tool's writes moved the shared offset, so this reads from an explicit 0.
    Check(pread(mDescriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes));
    return bytes;
  }

 private:
  int mDescriptor;
};

pid_t Start(std::vector<std::string> command, const Stream& in, const Stream& out, const Stream& errors) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);
  pid_t process = 0;
  // posix_spawnp returns its error instead of setting errno, so Check does not fit here.
  const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
  return process;
}

}  // namespace

std::string RunTool(const std::vector<std::string>& command, std::string_view input) {
  const Stream in(input);
  const Stream out;
  const Stream errors;
  const pid_t process = Start(command, in, out, errors);
  int status = 0;
  while (waitpid(process, &status, 0) < 0) Check(errno == EINTR);
  // A tool ended by a signal has no exit status and counts as failed.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return out.Bytes();

  const std::string complaint = errors.Bytes();
  // Trailing newlines are cut. If there is nothing else, npos + 1 wraps to 0 and leaves an empty
  // text.
  throw std::runtime_error(command[0] +
                           " failed: " + complaint.substr(0, complaint.find_last_not_of('\n') + 1));
}

}  // namespace zambro::pack
