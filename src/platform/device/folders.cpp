/*
 * Works out the program's folders afresh on each call. A folder that was set wins; otherwise
 * Content falls back to a place beside the executable, and Persistent to one chosen from the
 * user's environment. The settings are shared by the whole process, each behind its own lock.
 */
#include "platform/device/folders.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/device/paths.h"

namespace zambro::folders {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOwnFolder = "zambro";

class Setting {
 public:
  std::string Get() const {
    const std::scoped_lock lock(mLock);
    return mPath;
  }

  void Set(const std::string& path) {
    const std::scoped_lock lock(mLock);
    // A relative path is tied to the working directory of this moment, so a later change of
    // directory does not move it. The empty text stays empty, because the getters take it to mean
    // the default.
    mPath = path.empty() ? path : fs::absolute(path).lexically_normal().string();
    // "/data/./save/" ends as "/data/save", while the root "/" keeps its only slash.
    if (mPath.size() > 1 && mPath.ends_with('/')) mPath.pop_back();
  }

 private:
  mutable std::mutex mLock;
  std::string mPath;
};

struct Settings {
  Setting mContent, mPersistent;
};

// Never destroyed: destructors of other statics may still save.
Settings& GetSettings() {
  static auto* settings = new Settings;
  return *settings;
}

std::string UserFolder(const char* variable, std::string_view belowHome) {
  // A relative value is passed over as if the variable were unset.
  if (const char* chosen = std::getenv(variable); chosen && chosen[0] == '/')
    return paths::Join(chosen, kOwnFolder);
  const char* home = std::getenv("HOME");
  return paths::Join(paths::Join(home && home[0] ? home : Program(), belowHome), kOwnFolder);
}

}  // namespace

std::string Program() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string Content() {
  const std::string path = GetSettings().mContent.Get();
  return path.empty() ? paths::Join(Program(), "content") : path;
}

std::string Persistent() {
  const std::string path = GetSettings().mPersistent.Get();
  return path.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : path;
}

void SetContent(const std::string& path) { GetSettings().mContent.Set(path); }
void SetPersistent(const std::string& path) { GetSettings().mPersistent.Set(path); }

}  // namespace zambro::folders
