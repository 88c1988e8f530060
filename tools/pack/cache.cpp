/*
 * Finds a result by the SHA-256 digest of its inputs, and runs `make` only when the folder has no
 * file under that digest. The generation leads the file name, so raising it leaves older results
 * unread. Deflated entries go through the same lookup, packed into one string.
 */
#include "pack/cache.h"

#include <fstream>

#include <fmt/ranges.h>
#include <unistd.h>

#include "platform/device/files.h"
#include "platform/package/fields.h"

namespace zambro::pack {
namespace {

// Raise this when the same inputs come to give other results.
constexpr int kGeneration = 1;

}  // namespace

Cache::Cache(std::filesystem::path folder) : mFolder(std::move(folder)) {
  if (!mFolder.empty()) std::filesystem::create_directories(mFolder);
}

std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make) {
  const auto file = mFolder / fmt::format("{}-{:02x}", kGeneration, fmt::join(signing::Sha256(inputs), ""));
  if (!mFolder.empty() && std::filesystem::exists(file)) return files::Read(file);

  ++mMisses;
  std::string made = make();
  if (mFolder.empty()) return made;
  // A scratch name of this thread's own, because another may be making the same thing.
  const std::string scratch = fmt::format("{}.{}", file.string(), gettid());
  // Readers see the whole result or none, since the file takes its final name only once it is
  // written and closed. A failed write costs just the keeping: `made` is returned all the same.
  if (std::ofstream(scratch, std::ios::binary).write(made.data(), std::ssize(made)).flush()) {
    std::filesystem::rename(scratch, file);
  }
  return made;
}

StoredEntry Cache::GetDeflated(std::string_view inputs, const std::function<std::string()>& make) {
  // The prefix keeps this apart from the plain result of the same inputs.
  const std::string kept = Get(fmt::format("deflated {}", inputs), [&] {
    const StoredEntry entry = StoredEntry::Of({}, 0, make());
    std::string bytes;
    AppendField(bytes, entry.storage);
    AppendField(bytes, entry.size);
    return bytes + entry.stored;
  });
  // The order must match the appends above; braces evaluate from left to right.
  FieldReader in(kept);
  return {.storage = in.Read<Storage>(), .size = in.Read<uint32_t>(), .stored = std::string(in.Rest())};
}

}  // namespace zambro::pack
