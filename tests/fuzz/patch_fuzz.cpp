// A downloaded patch, applied to a package on disk. The first byte chooses whether the patch is taken as it
// is, or its new index is first signed with this run's key, as the packer signs a real one: no fuzzed patch
// would pass the signature otherwise, and what is read after it would go untried.

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/device/files.h"
#include "platform/package/container.h"
#include "platform/package/patch.h"

namespace zambro {
namespace {

enum Lead : size_t { kOldIndexDigest, kNewIndex, kLeadCount };

const std::string& Key() {
  static const std::string key = signing::NewPrivateKey();
  return key;
}

// Bytes that do not hold a patch with a new index are left as they are.
std::string SignedHere(std::string_view bytes) {
  try {
    const ContainerIndex patch = ContainerIndex::Parse(bytes.substr(0, ContainerIndex::HeadSize(bytes)));
    if (patch.kind != ContainerKind::Patch || patch.entries.size() < kLeadCount ||
        patch.totalSize > bytes.size())
      return std::string(bytes);
    std::vector<StoredEntry> entries;
    for (const ContainerEntry& entry : patch.entries) {
      entries.push_back({entry.name, entry.type, entry.storage, entry.size,
                         std::string(bytes.substr(entry.offset, entry.storedSize))});
    }
    ContainerIndex index =
        ContainerIndex::Parse(Unstore(patch.entries[kNewIndex], entries[kNewIndex].stored));
    index.signature = signing::Sign(index.SignedPart(), Key());
    entries[kNewIndex] = StoredEntry::Of(entries[kNewIndex].name, 0, index.Serialize(), Storage::Unchanged);
    return BuildContainer(ContainerKind::Patch, entries) + std::string(bytes.substr(patch.totalSize));
  } catch (const std::exception&) {
    return std::string(bytes);
  }
}

}  // namespace
}  // namespace zambro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  if (size == 0) return 0;
  static const std::string before = fuzz::PackageBeforePatch().Bytes(Key());
  static const std::string publicKey = signing::PublicKeyOf(Key());

  const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
  const std::string package = fuzz::WriteScratch("input/package.rodh3", before);
  const std::string patchFile =
      fuzz::WriteScratch("input/package.patch", data[0] % 2 == 0 ? SignedHere(bytes) : std::string(bytes));
  bool applied = false;
  try {
    patch::Apply(package, patchFile, publicKey);
    applied = true;
  } catch (const std::exception&) {
  }
  // A patch that is refused leaves the package as it was, and one that is taken leaves a whole package. A
  // throw or an abort here is a find.
  if (applied) {
    Container(package).Verify(publicKey);
  } else if (files::Read(package) != before) {
    std::abort();
  }
  return 0;
}
