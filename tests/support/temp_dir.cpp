/*
 * Gives a test a uniquely named folder in the system's temporary directory; TempDataDir also
 * redirects the persistent data folder there, and puts the old one back before the base class
 * deletes the folder.
 */
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>

#include "platform/device/folders.h"
#include "platform/device/paths.h"
#include "platform/device/random.h"

namespace zambro::test {

namespace fs = std::filesystem;

TempDir::TempDir() : mPath(fs::temp_directory_path() / ("zambro-test-" + rng::UniqueId())) {
  fs::create_directory(mPath);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The overload with an error code reports a failure there instead of throwing from a destructor.
  fs::remove_all(mPath, ignored);
}

std::string TempDir::operator/(std::string_view relativePath) const {
  return paths::Join(mPath, relativePath);
}

std::string TempDir::Write(std::string_view relativePath, std::string_view bytes) const {
  std::string path = *this / relativePath;
  fs::create_directories(paths::Folder(path));
  std::ofstream file;
  // With these set, a failed open or write throws here rather than leaving a test without its
  // file.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  file << bytes << std::flush;
  return path;
}

TempDataDir::TempDataDir() : mPrevious(folders::Persistent()) { folders::SetPersistent(Path()); }

TempDataDir::~TempDataDir() { folders::SetPersistent(mPrevious); }

}  // namespace zambro::test
