#include "platform/package/container.h"

#include <stdexcept>

namespace zambro {

Container::Container(const std::filesystem::path& path, std::optional<ContainerKind> expected,
                     uint64_t offset)
    : mFile(path, files::File::Mode::Read), mStart(offset) {
  const size_t headSize = ContainerIndex::HeadSize(ReadRange(0, ContainerIndex::kHeaderSize));
  if (headSize > BytesAvailable()) throw std::runtime_error("the file is cut off");
  mIndex = ContainerIndex::Parse(ReadRange(0, headSize));
  if (mIndex.totalSize > BytesAvailable()) throw std::runtime_error("the file is cut off");
  if (expected && mIndex.kind != *expected) throw std::runtime_error("the file is another kind of container");
}

std::string Container::Read(const ContainerEntry& entry) const { return Unstore(entry, ReadStored(entry)); }

std::string Container::ReadStored(const ContainerEntry& entry) const {
  std::string stored = ReadRange(entry.offset, entry.storedSize);
  if (signing::Sha256(stored) != entry.digest)
    throw std::runtime_error("the entry is damaged: " + entry.name);
  return stored;
}

void Container::Verify(std::string_view publicKey) const {
  if (!signing::Verify(mIndex.SignedPart(), mIndex.signature, publicKey)) {
    throw std::runtime_error("the signature is not valid");
  }
  if (BytesAvailable() != mIndex.totalSize) throw std::runtime_error("bytes follow the last entry");
  for (const ContainerEntry& entry : mIndex.entries) ReadStored(entry);
}

uint64_t Container::BytesAvailable() const {
  const auto size = static_cast<uint64_t>(mFile.Size());
  return size > mStart ? size - mStart : 0;
}

std::string Container::ReadRange(uint64_t offset, size_t size) const {
  std::string bytes(size, '\0');
  if (mFile.ReadAt(static_cast<int64_t>(mStart + offset), bytes) != size) {
    throw std::runtime_error("the file is cut off");
  }
  return bytes;
}

}  // namespace zambro
