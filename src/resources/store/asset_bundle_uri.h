// The game's folders and identity texts. The folders follow the platform's, which the command line may move.
#pragma once

#include <string>
#include <string_view>

namespace zambro {

class AssetBundleUri {
 public:
  static inline std::string m_app_platform = "Android";
  // The build flavour; "Dev" marks a developer build.
  static inline std::string m_app_sign = "Pro";
  static inline std::string m_app_maker = "Zevaro";

  // Makes loads log how long they took.
  static inline bool mIsWarnEnable = false;
  // A developer setting: moves the update folder to shared storage, when the folder for it is there.
  static inline bool mUseSharedStorage = false;

  // The application package, which holds the shipped content.
  static std::string mAppDataPath();
  static std::string dataPath() { return mAppDataPath(); }
  // A shipped file's name follows this.
  static std::string streamingAssetsPath() { return mAppDataPath() + "!assets/"; }

  // Without a closing slash.
  static std::string GetPersistentDataPath();
  static std::string mPersistentDataPath() { return GetPersistentDataPath(); }
  static std::string persistentDataPath() { return GetPersistentDataPath(); }

  // Each ends in a slash.
  static std::string m_dir_root() { return MakeRootPath(mPersistentDataPath()); }
  static std::string m_dir_update();
  static std::string m_dir_vers() { return m_dir_root() + "vers/"; }
  static std::string m_dir_res() { return m_dir_root() + "res/"; }
  static std::string m_dir_cache() { return m_dir_root() + "CACHE/"; }
  static std::string m_dir_cfg() { return m_dir_root() + "cfg/"; }

  // Whether the developer's override folder was there when this was first asked.
  static bool mIsExistsRes();

  static std::string appVersion();
  // The version of the resources: the stored one, or else one made from the application's and then stored.
  static std::string currentVersion();

  static std::string MakeRootPath(std::string path);

  // Make a folder, or the folder of a file, with every missing parent. They return true or throw FileError.
  static bool VerifyDir(const std::string& dir);
  static bool VerifyFileDir(std::string_view file);

  // Asks the activity to add an image file to the device's gallery.
  static void SaveImg2Gallery(const std::string& file);
};

}  // namespace zambro
