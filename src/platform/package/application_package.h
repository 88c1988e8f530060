// The shipped content. On a phone it is one archive, "<data path>/base.apk"; here its files lie loose in the
// data path itself. The archive's ways of naming a file still work: "<archive>!assets/<name>", and an offset
// into the archive, which counts through the files in name order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zambro::application_package {

inline constexpr std::string_view kBuiltInBundleName = "builtin.bytes";
inline constexpr std::string_view kPublicKeyName = "update-key.pub";

struct Location {
  std::filesystem::path file;
  uint64_t offset = 0;
};

// The folder that stands for the archive.
std::filesystem::path FolderOf(const std::filesystem::path& archive);

// Where the shipped file of that name starts in the archive.
uint64_t OffsetOf(const std::filesystem::path& archive, std::string_view name);

// The real file and offset behind either way of naming. Any other path stands for itself.
Location Locate(std::string_view path, uint64_t offset);

// The key that updates must be signed with; empty when none was shipped.
std::string PublicKey(const std::filesystem::path& archive);

// Whether a downloaded package or bundle is whole and signed for the shipped key. Logs why when it is not.
bool VerifyDownload(const std::filesystem::path& archive, const std::filesystem::path& file);

}  // namespace zambro::application_package
