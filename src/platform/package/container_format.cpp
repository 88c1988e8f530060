/*
 * Turns container indexes into bytes and back, and packs entries behind them. Readers and writers
 * rely on one order of fields, so ReadHeader and ReadRecord must change together with WriteHead
 * and AppendRecord. Building fixes the offsets first, then signs the head without its signature
 * and appends the stored bytes; parsing accepts only that same layout, without gaps and in index
 * order.
 */
#include "platform/package/container_format.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <zlib.h>

#include "platform/package/fields.h"

namespace zambro {
namespace {

constexpr std::array<std::string_view, 3> kMagics = {"ZPKG", "ZBDL", "ZPCH"};  // By ContainerKind.
constexpr uint32_t kVersion = 1;
// The three single bytes are the type, the storage and the name's length; the three numbers are
// the offset, the stored size and the size.
constexpr size_t kRecordSize = 3 + 3 * sizeof(uint32_t) + sizeof(signing::Digest);  // Without the name.
constexpr size_t kMaxNameLength = std::numeric_limits<uint8_t>::max();
// The package library reports sizes and offsets as signed 32-bit numbers.
constexpr uint64_t kMaxSize = std::numeric_limits<int32_t>::max();
// No deflate stream grows by more, so a damaged size cannot ask for gigabytes.
constexpr uint64_t kMaxInflation = 1032;
// The higher levels take three times as long on a texture to save a tenth.
constexpr int kDeflateLevel = 3;

struct Header {
  ContainerKind kind;
  uint32_t count;
  uint32_t indexSize;
  uint32_t totalSize;
  signing::Signature signature;
};

void Require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(problem);
}

Header ReadHeader(FieldReader& in) {
  const auto magic = std::ranges::find(kMagics, in.Take(kMagics[0].size()));
  Require(magic != kMagics.end(), "not a package, bundle or patch");
  Require(in.Read<uint32_t>() == kVersion, "the format version is unknown");
  // Braces evaluate their initializers from left to right, which these successive reads depend on;
  // the arguments of a function call would have no such order.
  const Header header{static_cast<ContainerKind>(magic - kMagics.begin()), in.Read<uint32_t>(),
                      in.Read<uint32_t>(), in.Read<uint32_t>(), in.Read<signing::Signature>()};
  // A count is refused when that many records, even with empty names, could not fit into the
  // index.
  Require(header.totalSize <= kMaxSize &&
              ContainerIndex::kHeaderSize + header.indexSize <= header.totalSize &&
              header.count <= header.indexSize / kRecordSize,
          "the header is damaged");
  return header;
}

bool SizesAgree(const ContainerEntry& entry) {
  // The storage byte comes unchecked from the file; a value other than 0 or 1 fails both cases. A
  // deflated entry of 100 stored bytes may claim at most 103200.
  if (entry.storage == Storage::Unchanged) return entry.size == entry.storedSize;
  return entry.storage == Storage::Deflated &&
         entry.size <= std::min(kMaxSize, entry.storedSize * kMaxInflation);
}

ContainerEntry ReadRecord(FieldReader& in) {
  ContainerEntry entry;
  entry.type = in.Read<uint8_t>();
  entry.storage = in.Read<Storage>();
  entry.offset = in.Read<uint32_t>();
  entry.storedSize = in.Read<uint32_t>();
  entry.size = in.Read<uint32_t>();
  entry.digest = in.Read<signing::Digest>();
  entry.name = in.Take(in.Read<uint8_t>());
  return entry;
}

void AppendRecord(std::string& out, const ContainerEntry& entry) {
  AppendField(out, entry.type);
  AppendField(out, entry.storage);
  AppendField(out, entry.offset);
  AppendField(out, entry.storedSize);
  AppendField(out, entry.size);
  AppendField(out, entry.digest);
  // The length has one byte. BuildContainer refuses longer names, and a parsed name cannot be
  // longer.
  AppendField(out, static_cast<uint8_t>(entry.name.size()));
  out += entry.name;
}

std::string WriteHead(const ContainerIndex& index, bool withSignature) {
  std::string records;
  // The records are put together first because the header in front of them states their length.
  for (const ContainerEntry& entry : index.entries) AppendRecord(records, entry);
  std::string head(kMagics[static_cast<size_t>(index.kind)]);
  AppendField(head, kVersion);
  AppendField(head, static_cast<uint32_t>(index.entries.size()));
  AppendField(head, static_cast<uint32_t>(records.size()));
  AppendField(head, index.totalSize);
  if (withSignature) AppendField(head, index.signature);
  return head + records;
}

std::string Deflate(std::string_view bytes) {
  // compressBound gives zlib's worst case, so data that grows still fits. compress2 then replaces
  // `size` with the length really used.
  uLongf size = compressBound(bytes.size());
  std::string deflated(size, '\0');
  const int status = compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
                               reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), kDeflateLevel);
  Require(status == Z_OK, "cannot deflate an entry");
  return deflated.substr(0, size);
}

}  // namespace

size_t ContainerIndex::HeadSize(std::string_view header) {
  FieldReader in(header);
  return kHeaderSize + ReadHeader(in).indexSize;
}

ContainerIndex ContainerIndex::Parse(std::string_view head) {
  FieldReader in(head);
  const Header header = ReadHeader(in);
  Require(in.Rest().size() == header.indexSize, "the index is damaged");
  ContainerIndex index{header.kind, header.totalSize, header.signature};
  // Where the next entry has to start. With a head of 200 bytes and stored sizes of 50 and 30, the
  // offsets must be 200 and 250 and the total 280.
  uint64_t end = head.size();
  for (uint32_t i = 0; i < header.count; ++i) {
    const ContainerEntry& entry = index.entries.emplace_back(ReadRecord(in));
    Require(entry.offset == end && SizesAgree(entry), "the index is damaged");
    end += entry.storedSize;
  }
  Require(in.Rest().empty() && end == header.totalSize, "the index is damaged");
  return index;
}

std::string ContainerIndex::Serialize() const { return WriteHead(*this, true); }

std::string ContainerIndex::SignedPart() const { return WriteHead(*this, false); }

StoredEntry StoredEntry::Of(std::string name, uint8_t type, std::string bytes, Storage storage) {
  if (bytes.size() > kMaxSize) throw std::runtime_error("the entry is too large: " + name);
  const auto size = static_cast<uint32_t>(bytes.size());
  if (storage == Storage::Deflated) {
    std::string deflated = Deflate(bytes);
    // Bytes that do not shrink stay as they are, so the recorded storage may differ from the one
    // asked for. Empty input ends up this way too, since even its deflated stream has some bytes.
    if (deflated.size() < size) return {std::move(name), type, Storage::Deflated, size, std::move(deflated)};
  }
  return {std::move(name), type, Storage::Unchanged, size, std::move(bytes)};
}

std::string BuildContainer(ContainerKind kind, std::span<const StoredEntry> entries,
                           std::string_view privateKey) {
  // Offsets count from the container's start, so the length of the whole index must be known
  // before the first one can be given.
  uint64_t end = ContainerIndex::kHeaderSize;
  for (const StoredEntry& entry : entries) end += kRecordSize + entry.name.size();

  ContainerIndex index{kind};
  for (const StoredEntry& entry : entries) {
    if (entry.name.size() > kMaxNameLength) throw std::runtime_error("the name is too long: " + entry.name);
    // These casts may wrap in a container that is too large, but then `end`, which has 64 bits,
    // fails the check after the loop and the index is dropped.
    index.entries.push_back({entry.name, entry.type, entry.storage, static_cast<uint32_t>(end),
                             static_cast<uint32_t>(entry.stored.size()), entry.size,
                             signing::Sha256(entry.stored)});
    end += entry.stored.size();
  }
  Require(end <= kMaxSize, "the container is too large");
  // The total is part of what is signed, so it must be set before SignedPart is called.
  index.totalSize = static_cast<uint32_t>(end);
  if (!privateKey.empty()) index.signature = signing::Sign(index.SignedPart(), privateKey);

  std::string bytes = index.Serialize();
  bytes.reserve(end);
  for (const StoredEntry& entry : entries) bytes += entry.stored;
  return bytes;
}

// Works on stored bytes that are in memory already. Comparing them with the digest is left to the
// caller; for deflated ones, uncompress checks the stream's own checksum.
std::string Unstore(const ContainerEntry& entry, std::string stored) {
  if (entry.storage == Storage::Unchanged) return stored;
  std::string bytes(entry.size, '\0');
  uLongf size = entry.size;
  const int status = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                reinterpret_cast<const Bytef*>(stored.data()), stored.size());
  // A stream longer than the recorded size fails for lack of room, and a shorter one shows in
  // `size`.
  if (status != Z_OK || size != entry.size)
    throw std::runtime_error("the entry does not inflate: " + entry.name);
  return bytes;
}

}  // namespace zambro
