#include "core/save/side_file.h"

#include "core/logging/log.h"
#include "core/save/json_settings.h"
#include "platform/device/files.h"

namespace zambro {
namespace {

std::string PathOf(std::string_view name) { return UJsonBaseC::mConfigDir().append(name); }

}  // namespace

std::optional<std::string> ReadSideFile(std::string_view name) { return files::ReadIfExists(PathOf(name)); }

void WriteSideFile(std::string_view name, std::string_view bytes) {
  files::WriteSafelyMakingFolders(PathOf(name), bytes);
}

void DeleteSideFile(std::string_view name) {
  try {
    files::Remove(PathOf(name));
  } catch (const FileError& error) {
    FWDebugUtil::Exception(error);
  }
}

}  // namespace zambro
