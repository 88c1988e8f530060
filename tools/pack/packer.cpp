/*
 * Reads the content, renders its items in parallel, sorts the resulting assets into containers on
 * one thread, and writes the containers in parallel. Entries gather in a map by container name,
 * and a second map of origins catches names made twice. Writing starts only after everything has
 * been rendered and placed, so a content error surfaces before the output is touched.
 */
#include "pack/packer.h"

#include <functional>

#include "pack/parallel.h"
#include "pack/rendering.h"
#include "platform/device/files.h"
#include "platform/package/application_package.h"
#include "platform/package/asset_bundle.h"

namespace zambro::pack {
namespace {

StoredEntry Labelled(StoredEntry entry, std::string name, uint8_t type) {
  entry.name = std::move(name);
  entry.type = type;
  return entry;
}

StoredEntry BundleEntry(RenderedAsset asset) {
  return Labelled(std::move(asset.entry),
                  fmt::format("{}{}{}", AssetBundle::kDataFolder, asset.name, asset.extension),
                  static_cast<uint8_t>(asset.type));
}

// A package holds files and texture blobs as they are, and anything else in a bundle of its own.
StoredEntry PackageEntry(RenderedAsset asset) {
  // Copied because the asset is moved into its bundle below, before the name is used for the last
  // time. The type byte is worked out before that move for the same reason.
  const std::string name = asset.name;
  if (asset.type == BundleAssetType::Text) {
    return Labelled(std::move(asset.entry), name, PackageTypeByte(PackageFileType::Raw));
  }
  if (asset.type == BundleAssetType::Texture) {
    return Labelled(std::move(asset.entry), name, PackageTypeByte(PackageFileType::Texture));
  }
  const uint8_t type = PackageTypeByte(PackageFileType::Bundle, static_cast<uint8_t>(asset.completion));
  const StoredEntry only[] = {BundleEntry(std::move(asset))};
  // The inner bundle is built without the private key; only the outer container gets it. It is
  // then stored as it is under the asset's name.
  return StoredEntry::Of(name, type, BuildContainer(ContainerKind::Bundle, only), Storage::Unchanged);
}

// The store reads no files from bundles, and learns only from a package that a template carries references.
bool NeedsPackage(const RenderedAsset& asset) {
  // A text or a template with references thus goes past the listed bundles, even if one of them
  // has the longest folder.
  return asset.type == BundleAssetType::Text || asset.completion == Completion::PrefabRef;
}

// No line break follows the last name: the store would take the empty line for a name too.
RawSource ListOf(const Manifest& manifest, bool bundles) {
  std::string list;
  for (const Target& target : manifest.Targets()) {
    if (target.IsListed() && target.IsBundle() == bundles) list += (list.empty() ? "" : "\n") + target.name;
  }
  return {list};
}

void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes) {
  // Leaves an identical file alone, so its modification time stays too.
  if (files::ReadIfExists(file) != bytes) files::WriteSafely(file, bytes);
}

class Packer {
 public:
  explicit Packer(const PackOptions& options)
      : mOptions(options), mContent(Content::Read(options.roots)), mCache(options.cache) {}

  // The order matters: the lists claim their names before any content is placed, so an item of the
  // same name is refused as a duplicate. Placing goes through the jobs in the order of the items,
  // not in the order the threads finish, which keeps the containers' bytes the same from run to
  // run.
  PackResult Run() {
    const std::string publicKey = signing::PublicKeyOf(mOptions.privateKey);
    AddList("ab_idx", ListOf(mContent.GetManifest(), true));
    AddList("rodh3_idx", ListOf(mContent.GetManifest(), false));
    for (Job& job : RenderAll()) {
      for (RenderedAsset& asset : job.assets) {
        if (!asset.report.empty()) mReports.push_back(asset.report);
        At(job.origin, [&] { Place(std::move(asset), job); });
      }
    }
    WriteContainers();
    WriteIfChanged(mOptions.output / application_package::kPublicKeyName, publicKey);
    return {{mOrigins.begin(), mOrigins.end()}, mCache.Misses(), std::move(mReports)};
  }

 private:
  struct Job {
    std::string name;
    Origin origin;
    std::vector<RenderedAsset> assets;
  };

  // Skips the manifest's folders and puts the list straight into the built-in bundle, which is
  // always among the targets and so gets written.
  void AddList(const std::string& name, const Source& list) {
    mOrigins[name] = kManifestName;
    mEntries[std::string(application_package::kBuiltInBundleName)].push_back(
        BundleEntry(Render(name, list, mCache).front()));
  }

  std::vector<Job> RenderAll() {
    // Sized in advance, because the work holds references to its elements and growing the vector
    // would break them.
    std::vector<Job> jobs(mContent.Items().size());
    std::vector<std::function<void()>> work;
    for (const auto& item : mContent.Items()) {
      // The number of pieces of work so far is also the index of this item's job.
      Job& job = jobs[work.size()] = {item.first, item.second.origin};
      // Each piece of work writes only its own job, so the results need no lock; the cache is
      // shared by all the threads.
      work.emplace_back(
          [&] { job.assets = At(job.origin, [&] { return Render(job.name, item.second.source, mCache); }); });
    }
    RunInParallel(work);
    return jobs;
  }

  // The asset's own name must be unique, ignoring case, but the container is chosen by the item's
  // name. Assets of one item therefore stay together unless one of them needs a package.
  void Place(RenderedAsset asset, const Job& job) {
    if (const auto [other, isNew] = mOrigins.try_emplace(asset.name, job.origin.Text()); !isNew) {
      throw std::runtime_error(fmt::format("\"{}\" is made at {} already", asset.name, other->second));
    }
    const Target& target = mContent.GetManifest().TargetOf(job.name, NeedsPackage(asset));
    mEntries[target.name].push_back(target.IsBundle() ? BundleEntry(std::move(asset))
                                                      : PackageEntry(std::move(asset)));
  }

  void WriteContainers() {
    files::MakeFolders(mOptions.output);
    std::vector<std::function<void()>> work;
    for (const Target& target : mContent.GetManifest().Targets()) {
      // The entries are looked up here, on the calling thread, because operator[] adds a missing
      // container to the map. References into a std::map survive later additions. A target without
      // content gets an empty list and is still written.
      work.emplace_back([this, &target, &entries = mEntries[target.name]] {
        const ContainerKind kind = target.IsBundle() ? ContainerKind::Bundle : ContainerKind::Package;
        WriteIfChanged(mOptions.output / target.name, BuildContainer(kind, entries, mOptions.privateKey));
      });
    }
    RunInParallel(work);
  }

  // A reference, so the options must outlive the packer; Pack uses it up within one expression.
  const PackOptions& mOptions;
  const Content mContent;
  Cache mCache;
  std::map<std::string, std::vector<StoredEntry>> mEntries;  // By container.
  IgnoreCaseMap<std::string> mOrigins;
  std::vector<std::string> mReports;
};

}  // namespace

PackResult Pack(const PackOptions& options) { return Packer(options).Run(); }

}  // namespace zambro::pack
