/*
 * Deals with files that are unreadable or half written: one function sets a file aside, the other
 * sweeps up scratch files. Neither lets a FileError out: the first turns it into part of the text
 * it returns, the second logs it.
 */
#include "core/files/damaged_file.h"

#include "core/logging/log.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/text/format.h"
#include "resources/store/asset_bundle_uri.h"

namespace zambro {

std::string KeepDamagedFile(const std::string& path, std::string_view flaw) {
  try {
    // The move happens while the message's arguments are evaluated.
    return Format("\"{0}\" is damaged ({1}), and is kept as \"{2}\"", path, flaw, files::SetAside(path));
  } catch (const FileError& error) {
    return Format("\"{0}\" is damaged ({1}), and could not be kept: {2}", path, flaw, error);
  }
}

void RemoveLeftoverScratchFiles() {
  // The journal's entries wait in the data folder itself; the saves in the configuration folder.
  for (const std::string& folder : {folders::Persistent(), AssetBundleUri::m_dir_cfg()}) {
    // Caught inside the loop, so that a failure in one folder does not keep the other from being
    // swept.
    try {
      if (const int removed = files::RemoveLeftoverScratch(folder); removed > 0) {
        FWDebugUtil::Log("Removed {0} scratch files that an interrupted save left in \"{1}\"", removed,
                         folder);
      }
    } catch (const FileError& error) {
      FWDebugUtil::LogError("The scratch files of an interrupted save could not be removed: {0}", error);
    }
  }
}

}  // namespace zambro
