/*
 * Opens bundles, indexes their entries by name and makes each asset when it is first asked for. An
 * entry's position is the same in the container, mNames and mSlots, and the name tables lead to
 * it. Loading can recurse, since an asset's references come back through Resolve. The asynchronous
 * requests read bytes on another thread, but make the assets in Finish, on the thread that asks
 * for them.
 */
#include "platform/package/asset_bundle.h"

#include <numeric>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/device/paths.h"
#include "platform/package/application_package.h"
#include "platform/package/builtin_resources.h"
#include "platform/package/bundle_assets.h"
#include "platform/package/container.h"

namespace zambro {
namespace {

// Shared by all bundles and guarded by no lock, so bundles must be opened and closed on one
// thread.
struct Bundles {
  AssetBundle::Resolver resolver;
  std::set<std::string> openLocations;
};

// Never destroyed: bundles that statics hold close while the program exits.
Bundles& TheBundles() {
  static Bundles& bundles = *new Bundles;
  return bundles;
}

std::optional<size_t> Lookup(const IgnoreCaseMap<size_t>& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::vector<size_t> AllPositions(size_t count) {
  std::vector<size_t> positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  return positions;
}

// A failure gives nothing here: the main thread then reads the entry again, and reports it.
std::vector<std::optional<std::string>> ReadAhead(const std::shared_ptr<const Container>& container,
                                                  const std::vector<size_t>& positions) {
  std::vector<std::optional<std::string>> contents;
  for (const size_t position : positions) {
    try {
      // Touches only the constant container, which the caller's shared pointer keeps alive even if
      // the bundle is unloaded meanwhile.
      contents.emplace_back(container->Read(container->Entries()[position]));
    } catch (const std::exception&) {
      // Keeps one element per position, so that Finish can pair the two lists by index.
      contents.emplace_back();
    }
  }
  return contents;
}

}  // namespace

std::string_view AssetBundle::StoreName(std::string_view fullName) {
  if (!text::StartsWithIgnoreCase(fullName, kDataFolder)) return fullName;
  return paths::WithoutExtension(fullName.substr(kDataFolder.size()));
}

void AssetBundle::SetResolver(Resolver resolver) { TheBundles().resolver = std::move(resolver); }

int AssetBundle::OpenCount() { return static_cast<int>(TheBundles().openLocations.size()); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(std::string_view path, uint64_t offset) {
  const auto [file, start] = application_package::Locate(path, offset);
  // Bundles in one file are told apart by their start, as in "file@4096". The path has been
  // through Locate, so different ways of naming one bundle give the same key.
  const std::string location = start == 0 ? file.string() : fmt::format("{}@{}", file.string(), start);
  try {
    if (TheBundles().openLocations.contains(location)) throw std::runtime_error("it is open already");
    auto container = std::make_shared<const Container>(file, ContainerKind::Bundle, start);
    return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(container), location));
  } catch (const std::exception& error) {
    engine_log::Warning(fmt::format("Bundle {}: {}", location, error.what()));
    return nullptr;
  }
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string_view path,
                                                                         uint64_t offset) {
  // The bundle is opened before this returns; a failure passes a null bundle to the request.
  return std::make_shared<AssetBundleCreateRequest>(LoadFromFile(path, offset));
}

AssetBundle::AssetBundle(std::shared_ptr<const Container> container, std::string location)
    : mContainer(std::move(container)), mLocation(std::move(location)), mSlots(mContainer->Entries().size()) {
  for (const ContainerEntry& entry : mContainer->Entries()) {
    const size_t position = mNames.size();
    mNames.push_back(entry.name);
    // emplace keeps what is there, so when entries share a name, the first in the container wins.
    mByFullName.emplace(entry.name, position);
    mByStoreName.emplace(StoreName(entry.name), position);
    mByShortName.emplace(paths::FileName(entry.name), position);
    mByShortName.emplace(paths::Stem(entry.name), position);
  }
  // Registered last: if anything above throws, the destructor does not run, and the location would
  // stay marked as open.
  TheBundles().openLocations.insert(mLocation);
}

AssetBundle::~AssetBundle() { Unload(false); }

void AssetBundle::Unload(bool destroyLoadedAssets) {
  // A null container marks the bundle as unloaded. It makes a second call do nothing, including
  // the one from the destructor.
  if (!std::exchange(mContainer, nullptr)) return;
  TheBundles().openLocations.erase(mLocation);
  mNames.clear();
  for (NameTable* table : {&mByFullName, &mByStoreName, &mByShortName}) table->clear();
  // The slots are read but not removed, because a Load further up the stack may still hold a
  // reference to one.
  for (const Slot& slot : mSlots) {
    if (destroyLoadedAssets && slot.asset) slot.asset->Destroy();
  }
}

AssetPtr<Asset> AssetBundle::LoadAsset(std::string_view name) { return Load(Find(name)); }

AssetPtr<Asset> AssetBundle::LoadByStoreName(std::string_view name) {
  return Load(Lookup(mByStoreName, name));
}

std::vector<AssetPtr<Asset>> AssetBundle::LoadAllAssets() {
  std::vector<AssetPtr<Asset>> loaded;
  // The size is read anew on each pass: if loading an asset unloads this bundle, the names are
  // gone and the loop ends.
  for (size_t position = 0; position < mNames.size(); ++position) {
    if (AssetPtr<Asset> asset = Load(position)) loaded.push_back(std::move(asset));
  }
  return loaded;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name) {
  return Request(Find(name));
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadByStoreNameAsync(std::string_view name) {
  return Request(Lookup(mByStoreName, name));
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
  return std::make_shared<AssetBundleRequest>(shared_from_this(), AllPositions(mNames.size()));
}

std::optional<size_t> AssetBundle::Find(std::string_view name) const {
  // From the most exact name to the loosest, so an entry's full name beats another entry's short
  // name.
  for (const NameTable* table : {&mByFullName, &mByStoreName, &mByShortName}) {
    if (const std::optional<size_t> position = Lookup(*table, name)) return position;
  }
  return std::nullopt;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::Request(std::optional<size_t> position) {
  // An unknown name gives a request without positions, which is done at once and has no asset.
  return std::make_shared<AssetBundleRequest>(shared_from_this(),
                                              position ? std::vector{*position} : std::vector<size_t>{});
}

// No position means that the name was not found. The bytes are what ReadAhead got; without them
// the entry is read through the container.
AssetPtr<Asset> AssetBundle::Load(std::optional<size_t> position, std::optional<std::string> bytes) {
  if (!position || !mContainer) return nullptr;
  Slot& slot = mSlots[*position];
  // The slot holds a weak reference: while the asset lives, each caller gets the same one, and
  // after that it is made again.
  if (slot.asset) return AssetPtr<Asset>(slot.asset);
  if (slot.isLoading) return nullptr;  // A cycle of references counts as a missing asset.

  // The resolver runs the game's code, which may unload and drop this bundle.
  const std::shared_ptr<AssetBundle> self = shared_from_this();
  // A copy, because Unload clears mContainer, while entry still points into the container.
  const std::shared_ptr<const Container> container = mContainer;
  const ContainerEntry& entry = container->Entries()[*position];
  AssetPtr<Asset> asset;
  slot.isLoading = true;
  try {
    // The container keeps its file open, so the entry can be read for as long as the asset lasts.
    const BundleEntryReader read = [container, index = *position] {
      return container->Read(container->Entries()[index]);
    };
    asset = MakeBundleAsset(static_cast<BundleAssetType>(entry.type), StoreName(entry.name), std::move(bytes),
                            read, [this](const std::string& name) { return Resolve(name); });
  } catch (const std::exception& error) {
    engine_log::Error(fmt::format("Cannot load {} from {}: {}", entry.name, mLocation, error.what()));
  }
  // Replacing the slot also clears isLoading. After a failure it holds no asset, so a later call
  // tries again.
  slot = {asset.Weak()};
  assets::KeepUntilSweep(asset);
  return asset;
}

AssetPtr<Asset> AssetBundle::Resolve(const std::string& name) {
  // An entry of this bundle settles it: if it fails to load, the result is null and neither the
  // resolver nor the built-in resources are asked.
  if (const std::optional<size_t> own = Lookup(mByStoreName, name)) return Load(own);
  // Copied, so that a call to SetResolver from within the resolver does not destroy the function
  // being run.
  const Resolver resolver = TheBundles().resolver;
  const AssetPtr<Asset> asset = resolver ? resolver(name) : nullptr;
  return asset ? asset : builtin_resources::Load(name);
}

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::vector<size_t> positions)
    : mBundle(std::move(bundle)), mPositions(std::move(positions)) {
  // Leaves mReading invalid, which the other methods take as done.
  if (!mBundle || !mBundle->mContainer || mPositions.empty()) return;
  mReading = std::async(std::launch::async, ReadAhead, mBundle->mContainer, mPositions);
}

bool AssetBundleRequest::IsDone() {
  // The first poll never waits. With a read under way it returns false, and the second poll calls
  // Finish, which blocks for whatever is left of the read.
  if (std::exchange(mWasPolled, true)) Finish();
  return !mReading.valid();
}

AssetPtr<Asset> AssetBundleRequest::GetAsset() { return GetAllAssets().empty() ? nullptr : mAssets.front(); }

const std::vector<AssetPtr<Asset>>& AssetBundleRequest::GetAllAssets() {
  Finish();
  return mAssets;
}

void AssetBundleRequest::Finish() {
  if (!mReading.valid()) return;
  // get() also makes the future invalid, so a further call, even one made by code that the loads
  // below run, returns at once.
  std::vector<std::optional<std::string>> contents = mReading.get();
  // Moved out so that a finished request no longer keeps the bundle alive; the local pointer holds
  // it through the loop.
  const std::shared_ptr<AssetBundle> bundle = std::move(mBundle);
  for (size_t i = 0; i < mPositions.size(); ++i) {
    // An asset loaded in the meantime comes from its slot, and the bytes read ahead are dropped.
    // If the bundle was unloaded, Load gives null and the asset is left out.
    if (AssetPtr<Asset> asset = bundle->Load(mPositions[i], std::move(contents[i]))) {
      mAssets.push_back(std::move(asset));
    }
  }
}

}  // namespace zambro
