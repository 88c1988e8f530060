// An open package, bundle or patch. Any number of threads may read from one at the same time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/files.h"
#include "platform/package/container_format.h"

namespace zambro {

// Every operation throws when the file is missing, cut off or damaged.
class Container {
 public:
  // Opens the container that starts `offset` bytes into the file. The file stays open, so what is read later
  // belongs to this index even if an update has replaced the file since.
  explicit Container(const std::filesystem::path& path, std::optional<ContainerKind> expected = std::nullopt,
                     uint64_t offset = 0);

  const ContainerIndex& Index() const { return mIndex; }
  const std::vector<ContainerEntry>& Entries() const { return mIndex.entries; }

  // These check the entry against its digest.
  std::string Read(const ContainerEntry& entry) const;
  std::string ReadStored(const ContainerEntry& entry) const;
  // As much of the entry from `offset` on as fits into `target`, inflated straight into it; the count.
  size_t ReadPart(const ContainerEntry& entry, size_t offset, std::span<char> target) const;

  // Checks that the key signed the index, that every entry matches its digest and that nothing follows them.
  void Verify(std::string_view publicKey) const;

 private:
  uint64_t BytesAvailable() const;
  std::string ReadRange(uint64_t offset, size_t size) const;

  files::File mFile;
  uint64_t mStart;
  ContainerIndex mIndex;
};

}  // namespace zambro
