/*
 * Translates names and offsets inside an archive into the loose files that stand for it, and
 * checks downloads against the shipped key. OffsetOf and Locate both add up the sizes from
 * Members, so they agree only while the folder's files stay unchanged.
 */
#include "platform/package/application_package.h"

#include <map>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/package/container.h"

namespace zambro::application_package {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kArchiveName = "base.apk";
constexpr std::string_view kInsideArchive = "!assets/";

// The shipped files in name order, with their sizes.
std::map<fs::path, uint64_t> Members(const fs::path& archive) {
  // The map sorts by path, so offsets do not depend on the order in which the system lists the
  // folder. A folder that cannot be read gives no members.
  std::map<fs::path, uint64_t> members;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(archive), ignored)) {
    if (entry.is_regular_file(ignored)) members[entry.path()] = entry.file_size(ignored);
  }
  return members;
}

}  // namespace

fs::path FolderOf(const fs::path& archive) {
  return archive.filename() == kArchiveName ? archive.parent_path() : archive;
}

uint64_t OffsetOf(const fs::path& archive, std::string_view name) {
  uint64_t offset = 0;
  for (const auto& [file, size] : Members(archive)) {
    if (file.filename() == name) break;
    offset += size;
  }
  return offset;
}

Location Locate(std::string_view path, uint64_t offset) {
  if (const size_t mark = path.rfind(kInsideArchive); mark != std::string_view::npos) {
    return {FolderOf(path.substr(0, mark)) / path.substr(mark + kInsideArchive.size()), offset};
  }
  // With files of 10 and 20 bytes, offset 15 falls in the second, at 5. Empty files never match.
  // An offset past the end, or a path that is no folder, falls through unchanged.
  uint64_t rest = offset;
  for (const auto& [file, size] : Members(path)) {
    if (rest < size) return {file, rest};
    rest -= size;
  }
  return {path, offset};
}

std::string PublicKey(const fs::path& archive) {
  if (archive.empty()) return {};
  return files::ReadIfExists(FolderOf(archive) / kPublicKeyName).value_or("");
}

bool VerifyDownload(const fs::path& archive, const fs::path& file) {
  try {
    Container(file).Verify(PublicKey(archive));
    return true;
  } catch (const std::exception& error) {
    engine_log::Warning(fmt::format("The download {} is refused: {}", file.string(), error.what()));
    return false;
  }
}

}  // namespace zambro::application_package
