#include "platform/device/preferences.h"

#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/paths.h"

namespace zambro::preferences {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "preferences.json";
constexpr int kIndent = 2;

// The values are the file's, with the changes that have not reached it on top. Keeping the two apart means
// that a file which could not be read is never overwritten by the few values set since.
class Store {
 public:
  Json Get(std::string_view key) {
    const std::scoped_lock lock(mLock);
    Load();
    const std::string name(key);
    if (mUnsaved.contains(name)) return mUnsaved[name];
    return mSaved ? mSaved->value(name, Json()) : Json();
  }

  // Null removes the key.
  void Set(std::string_view key, const Json& value) {
    const std::scoped_lock lock(mLock);
    if (const Json old = Get(key); mSaved && old.type() == value.type() && old == value) return;
    mUnsaved[std::string(key)] = value;
    Save();
  }

  bool Save() {
    const std::scoped_lock lock(mLock);
    Load();
    if (mUnsaved.empty()) return true;
    if (!mSaved) return false;
    Json values = *mSaved;
    values.merge_patch(mUnsaved);
    try {
      files::WriteSafelyMakingFolders(mPath,
                                      values.dump(kIndent, ' ', false, Json::error_handler_t::replace));
    } catch (const FileError& error) {
      // Every change tries again, and a full disk must not fill the log.
      if (!error.IsRepeat()) engine_log::Exception(error, "Saving the preferences");
      return false;
    }
    mSaved = std::move(values);
    mUnsaved = Json::object();
    return true;
  }

 private:
  void Load() {
    if (const std::string path = paths::Join(folders::Persistent(), kFileName); path != mPath) {
      mPath = path;
      mSaved.reset();
      mUnsaved = Json::object();
    }
    if (!mSaved) Guarded("Reading the preferences", [this] { mSaved = ReadFile(); });
  }

  Json ReadFile() const {
    Json values = Json::parse(files::ReadIfExists(mPath).value_or("{}"), nullptr, false);
    if (values.is_object()) return values;
    const std::string aside = files::SetAside(mPath);
    engine_log::Error("The preferences \"" + mPath + "\" were damaged, and are kept as \"" + aside + "\"");
    return Json::object();
  }

  std::recursive_mutex mLock;
  std::string mPath;
  std::optional<Json> mSaved;
  Json mUnsaved = Json::object();
};

// Never destroyed: destructors of other statics may still save.
Store& GetStore() {
  static auto* store = new Store;
  return *store;
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json value = GetStore().Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int32_t GetInt(std::string_view key, int32_t fallback) {
  const Json value = GetStore().Get(key);
  return value.is_number_integer() ? value.get<int32_t>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json value = GetStore().Get(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

bool Has(std::string_view key) { return !GetStore().Get(key).is_null(); }

void SetString(std::string_view key, std::string_view value) { GetStore().Set(key, value); }
void SetInt(std::string_view key, int32_t value) { GetStore().Set(key, value); }
void SetFloat(std::string_view key, float value) { GetStore().Set(key, value); }
void Remove(std::string_view key) { GetStore().Set(key, nullptr); }
bool Save() { return GetStore().Save(); }

}  // namespace zambro::preferences
