// The layout that packages, bundles and patches share: a header, a signed index of named entries with their
// digests, and the entries back to back. docs/formats.md gives the bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package/signing.h"

namespace zambro {

enum class ContainerKind : uint8_t { Package, Bundle, Patch };

// The low half of a package entry's type byte. The high half is the game's to define.
enum class PackageFileType : uint8_t { Raw = 0, Bundle = 1, Texture = 2 };

constexpr uint8_t PackageTypeByte(PackageFileType fileType, uint8_t loadType = 0) {
  return static_cast<uint8_t>(loadType << 4 | static_cast<uint8_t>(fileType));
}

// A bundle entry's type byte.
enum class BundleAssetType : uint8_t { Text = 0, Texture = 1, Sound = 2, Font = 3, Description = 4 };

enum class Storage : uint8_t { Unchanged = 0, Deflated = 1 };

// What an index says about one entry.
struct ContainerEntry {
  std::string name;
  uint8_t type = 0;
  Storage storage = Storage::Unchanged;
  uint32_t offset = 0;  // From the container's start.
  uint32_t storedSize = 0;
  uint32_t size = 0;
  signing::Digest digest{};  // Of the stored bytes.
};

struct ContainerIndex {
  static constexpr size_t kHeaderSize = 84;

  // How many bytes the header and the index take together, from the header alone.
  static size_t HeadSize(std::string_view header);

  // Throws unless the counts, offsets and lengths account for every byte of the container exactly once.
  static ContainerIndex Parse(std::string_view head);

  std::string Serialize() const;

  // The header and index without the signature.
  std::string SignedPart() const;

  ContainerKind kind = ContainerKind::Package;
  uint32_t totalSize = 0;
  signing::Signature signature{};  // All zero when unsigned.
  std::vector<ContainerEntry> entries;
};

// An entry on its way into a container.
struct StoredEntry {
  // Deflates the bytes when asked to and when that makes them smaller.
  static StoredEntry Of(std::string name, uint8_t type, std::string bytes,
                        Storage storage = Storage::Deflated);

  std::string name;
  uint8_t type = 0;
  Storage storage = Storage::Unchanged;
  uint32_t size = 0;
  std::string stored;
};

// The bytes of a container, signed when there is a key. Throws for a name over 255 bytes or a total over 2
// GiB.
std::string BuildContainer(ContainerKind kind, std::span<const StoredEntry> entries,
                           std::string_view privateKey = {});

// An entry's original bytes. Throws when they do not inflate to the recorded size.
std::string Unstore(const ContainerEntry& entry, std::string stored);

}  // namespace zambro
