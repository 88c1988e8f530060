/*
 * Opens a container at an offset in a file, parses its index and reads entries on demand. Whole
 * and partial reads both go through ReadStored, which compares the stored bytes with the digest in
 * the index before anything is inflated. Each read has its own buffers and zlib stream, so
 * concurrent reads share only the open file and the index.
 */
#include "platform/package/container.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#define ZLIB_CONST  // The input is only read.
#include <zlib.h>

namespace zambro {
namespace {

constexpr size_t kZlibHeaderSize = 2;
constexpr uint8_t kDeflateMethod = 8;
constexpr uint8_t kPresetDictionary = 0x20;
constexpr size_t kSkippedChunk = 16 * 1024;

[[noreturn]] void FailToInflate(const ContainerEntry& entry) {
  throw std::runtime_error("the entry does not inflate: " + entry.name);
}

// The digest has vouched for the stored bytes already, so the checksum at the end of the deflated stream is
// not worked out again: the stream is inflated without its header and trailer.
class Inflater {
 public:
  Inflater(const ContainerEntry& entry, std::string_view stored) : mEntry(entry) {
    const auto method = static_cast<uint8_t>(stored.size() > kZlibHeaderSize ? stored[0] : 0);
    const auto flags = static_cast<uint8_t>(stored.size() > kZlibHeaderSize ? stored[1] : 0);
    // The two header bytes, taken as one number, must divide by 31: 0x78 0x9C gives 120 * 256 +
    // 156 = 30876 = 31 * 996. Input too short for a header counts as method 0 and fails as well.
    // The stream is set up last, because a constructor that throws never runs its destructor,
    // which would leave zlib's state unreleased.
    if ((method & 0x0F) != kDeflateMethod || (method * 256 + flags) % 31 != 0 ||
        (flags & kPresetDictionary) != 0 || inflateInit2(&mStream, -MAX_WBITS) != Z_OK) {
      FailToInflate(entry);
    }
    // The stored bytes are not copied, so they must outlive the inflater. The trailer is still in
    // the input, but inflate stops before it, at the end of the raw stream.
    mStream.next_in = reinterpret_cast<const Bytef*>(stored.data() + kZlibHeaderSize);
    mStream.avail_in = static_cast<uInt>(stored.size() - kZlibHeaderSize);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() { inflateEnd(&mStream); }

  // Fills `target` unless the stream ends first, and returns the count.
  size_t Fill(std::span<char> target) {
    size_t filled = 0;
    while (filled < target.size() && !mHasEnded) {
      mStream.next_out = reinterpret_cast<Bytef*>(target.data() + filled);
      mStream.avail_out = static_cast<uInt>(std::min<size_t>(target.size() - filled, UINT32_MAX));
      const int status = inflate(&mStream, Z_NO_FLUSH);
      filled = static_cast<size_t>(reinterpret_cast<char*>(mStream.next_out) - target.data());
      if (status == Z_STREAM_END) mHasEnded = true;
      // Input that runs out early ends in Z_BUF_ERROR, which throws here instead of looping
      // forever.
      if ((status != Z_OK && status != Z_STREAM_END) || mStream.total_out > mEntry.size)
        FailToInflate(mEntry);
    }
    if (mHasEnded && mStream.total_out != mEntry.size) FailToInflate(mEntry);
    return filled;
  }

  // Throws unless the stream ends here.
  void ExpectEnd() {
    // The last Fill may have filled its target before inflate met the end marker. Offering room
    // for one more byte makes it read on to the marker, or throw if more data comes.
    std::array<char, 1> beyond{};
    if (Fill(beyond) != 0 || !mHasEnded) FailToInflate(mEntry);
  }

  void Skip(size_t count) {
    // A deflated stream cannot be entered midway, so the bytes before the offset are inflated and
    // dropped: 40000 of them take rounds of 16384, 16384 and 7232.
    std::array<char, kSkippedChunk> chunk{};
    while (count > 0 && !mHasEnded) count -= Fill(std::span(chunk).first(std::min(count, chunk.size())));
  }

 private:
  const ContainerEntry& mEntry;
  z_stream mStream{};
  bool mHasEnded = false;
};

}  // namespace

Container::Container(const std::filesystem::path& path, std::optional<ContainerKind> expected,
                     uint64_t offset)
    : mFile(path, files::File::Mode::Read), mStart(offset) {
  const size_t headSize = ContainerIndex::HeadSize(ReadRange(0, ContainerIndex::kHeaderSize));
  // Checked before the second read, so that a damaged header cannot ask for a buffer larger than
  // the file.
  if (headSize > BytesAvailable()) throw std::runtime_error("the file is cut off");
  mIndex = ContainerIndex::Parse(ReadRange(0, headSize));
  // Bytes after the container are accepted here; only Verify refuses them.
  if (mIndex.totalSize > BytesAvailable()) throw std::runtime_error("the file is cut off");
  if (expected && mIndex.kind != *expected) throw std::runtime_error("the file is another kind of container");
}

std::string Container::Read(const ContainerEntry& entry) const {
  if (entry.storage == Storage::Unchanged) return ReadStored(entry);
  const std::string stored = ReadStored(entry);
  std::string bytes(entry.size, '\0');
  Inflater inflater(entry, stored);
  inflater.Fill(bytes);
  inflater.ExpectEnd();
  return bytes;
}

size_t Container::ReadPart(const ContainerEntry& entry, size_t offset, std::span<char> target) const {
  // Even a few bytes cost a read and a digest of the whole stored entry, so many small reads of a
  // large entry are slow.
  const std::string stored = ReadStored(entry);
  if (entry.storage == Storage::Unchanged) {
    // An offset past the end is clamped, since substr would throw; the count is then 0.
    return std::string_view(stored)
        .substr(std::min(offset, stored.size()))
        .copy(target.data(), target.size());
  }
  Inflater inflater(entry, stored);
  inflater.Skip(offset);
  return inflater.Fill(target);
}

std::string Container::ReadStored(const ContainerEntry& entry) const {
  std::string stored = ReadRange(entry.offset, entry.storedSize);
  if (signing::Sha256(stored) != entry.digest)
    throw std::runtime_error("the entry is damaged: " + entry.name);
  return stored;
}

void Container::Verify(std::string_view publicKey) const {
  // The signature covers only the header and index. The digests in them extend it to the entries'
  // bytes, which is why each entry is read below.
  if (!signing::Verify(mIndex.SignedPart(), mIndex.signature, publicKey)) {
    throw std::runtime_error("the signature is not valid");
  }
  if (BytesAvailable() != mIndex.totalSize) throw std::runtime_error("bytes follow the last entry");
  for (const ContainerEntry& entry : mIndex.entries) ReadStored(entry);
}

uint64_t Container::BytesAvailable() const {
  const auto size = static_cast<uint64_t>(mFile.Size());
  // An offset beyond the file's end gives 0 rather than a wrapped, huge number.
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
