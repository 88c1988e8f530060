/*
 * Makes and applies patches that hold a container's new index and the stored entries the old
 * container lacks. Make matches entries by digest and puts two lead entries before them. Apply
 * reads those two back by position, checks that the container fits the patch and that the new
 * index is signed, then lets Assemble join entries of both sources in the order of that index. The
 * file is written last, from bytes that are complete by then.
 */
#include "platform/package/patch.h"

#include <map>
#include <set>
#include <stdexcept>

#include "platform/device/files.h"
#include "platform/package/container.h"

namespace zambro::patch {
namespace {

// The entries that every patch starts with; the new container's stored entries follow.
enum Lead : size_t { kOldIndexDigest, kNewIndex, kLeadCount };

// Leaves the signature out, so a container is identified by the signed part of its index alone.
// Make stores these bytes as a lead entry, and Apply compares them.
std::string IndexDigest(const ContainerIndex& index) {
  const signing::Digest digest = signing::Sha256(index.SignedPart());
  return {digest.begin(), digest.end()};
}

// Every entry comes from the old container or the patch by its digest, which reading it checks.
std::string Assemble(const ContainerIndex& index, const Container& old, const Container& patch) {
  std::map<signing::Digest, std::pair<const Container*, const ContainerEntry*>> available;
  for (const Container* source : {&old, &patch}) {
    for (const ContainerEntry& entry : source->Entries()) available[entry.digest] = {source, &entry};
  }
  std::string bytes = index.Serialize();
  for (const ContainerEntry& entry : index.entries) {
    const auto found = available.find(entry.digest);
    if (found == available.end()) throw std::runtime_error("the patch lacks " + entry.name);
    const auto [source, stored] = found->second;
    bytes += source->ReadStored(*stored);
  }
  return bytes;
}

}  // namespace

std::string Make(const Container& from, const Container& to) {
  if (from.Index().kind != to.Index().kind) throw std::runtime_error("the containers are of different kinds");
  std::set<signing::Digest> known;
  for (const ContainerEntry& entry : from.Entries()) known.insert(entry.digest);

  std::vector<StoredEntry> entries = {StoredEntry::Of("(old index digest)", 0, IndexDigest(from.Index())),
                                      StoredEntry::Of("(new index)", 0, to.Index().Serialize())};
  for (const ContainerEntry& entry : to.Entries()) {
    // Inserting also catches repeats within `to`: if the old container has A and the new one lists
    // A, B, B, the patch carries B once and Assemble writes it twice.
    if (!known.insert(entry.digest).second) continue;
    entries.push_back(StoredEntry::Of(entry.name, 0, to.ReadStored(entry), Storage::Unchanged));
  }
  return BuildContainer(ContainerKind::Patch, entries);
}

void Apply(const std::filesystem::path& container, const std::filesystem::path& patchFile,
           std::string_view publicKey) {
  const Container old(container);
  const Container patch(patchFile, ContainerKind::Patch);
  // Guards the two reads by position below. A patch of just the two leads passes, as when entries
  // were only removed.
  if (patch.Entries().size() < kLeadCount) throw std::runtime_error("the patch is damaged");
  const auto index = ContainerIndex::Parse(patch.Read(patch.Entries()[kNewIndex]));

  // An update that was cut short after patching applies the same patch again.
  const std::string present = IndexDigest(old.Index());
  if (present != patch.Read(patch.Entries()[kOldIndexDigest]) && present != IndexDigest(index)) {
    throw std::runtime_error("the patch is for another version");
  }
  if (!signing::Verify(index.SignedPart(), index.signature, publicKey)) {
    throw std::runtime_error("the signature is not valid");
  }
  files::WriteSafely(container, Assemble(index, old, patch));
}

}  // namespace zambro::patch
