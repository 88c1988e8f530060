/*
 * Opens the bundles and packages, fills the index with the names in them, and later answers where
 * an entry's content lies. The order is downloaded bundles, built-in bundles, downloaded packages,
 * built-in packages, and the first source to add a name keeps it. An entry holds only its source's
 * position in one of two tables, so rows must never move: the tables grow at the end until
 * CloseAll empties them. Register has to run before the lookups, which throw for a position
 * outside the table.
 */
#include "resources/store/sources.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/files/raw_data.h"
#include "core/files/utf8.h"
#include "core/logging/log.h"
#include "platform/assets/text_asset.h"
#include "platform/device/files.h"
#include "platform/package/application_package.h"
#include "platform/package/asset_bundle.h"
#include "platform/package/builtin_resources.h"
#include "platform/text/unicode.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_functions.h"

namespace zambro {
namespace {

// One byte of a package's record carries both types: 0x21 splits into load type 2 and file type 1.
constexpr int kLoadTypeShift = 4;
constexpr uint8_t kFileTypeMask = 0x0F;

struct AssetBundleInfo {
  std::string name;
  std::shared_ptr<AssetBundle> bundle;
};

struct Tables {
  std::vector<AssetBundleInfo> mAssetBundleInfos;
  // Held by pointer, so a PackageInfo keeps its address when the vector grows.
  std::vector<std::unique_ptr<PackageInfo>> mPackageInfos;
};

// Never destroyed: closing a source uses the platform's statics.
Tables& GetTables() {
  static auto* tables = new Tables;
  return *tables;
}

// Collects one line for each source while the index is built.
struct Rodh3ContextStruct {
  AssetIndex& index;
  std::string sbLog;
  std::string sbError;
};

// Null when an earlier source has the name.
Rodh3AssetInfo* AddName(AssetIndex& index, std::string_view name, SourceType source, size_t position) {
  const auto [entry, isNew] = index.Add(name);
  if (!isNew) return nullptr;
  entry->mSourceType = source;
  // Counts within the table of that source type, so it means nothing without mSourceType: position
  // 0 can exist in both tables.
  entry->mSourceData = static_cast<uint32_t>(position);
  return entry;
}

// The names come without their folder, and callers join them straight onto m_dir_update(). Case is
// ignored, so a name ending in .BYTES matches too.
std::vector<std::string> Downloads(std::string_view extension) {
  std::vector<std::string> names;
  for (files::Entry& file : files::List(AssetBundleUri::m_dir_update())) {
    if (!file.isFolder && text::EndsWithIgnoreCase(file.name, extension))
      names.push_back(std::move(file.name));
  }
  return names;
}

// The updater's bundles are not the store's, and a bundle that did open hides later ones of its name.
bool IsBundleWanted(std::string_view name) {
  const auto& opened = GetTables().mAssetBundleInfos;
  return !name.empty() && !text::EqualsIgnoreCase(name, PkgBundleMgr::mUpdateGameBundleName) &&
         !text::EqualsIgnoreCase(name, PkgBundleMgr::mUpdateGCloudBundleName) &&
         std::ranges::find(opened, name, &AssetBundleInfo::name) == opened.end();
}

void RegisterAssetNames(AssetIndex& index, const AssetBundle& bundle, size_t position) {
  const std::vector<std::string>& names = bundle.GetAllAssetNames();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = AssetBundle::StoreName(names[i]);
    if (Rodh3AssetInfo* entry = AddName(index, name, SourceType::AssetBundle, position)) {
      // An index into GetAllAssetNames, from which AssetNameOf gets the full name back. StoreName
      // may have changed the name that the index uses.
      entry->mFileData = static_cast<int32_t>(i);
      entry->Set(AssetState::InResources, name != names[i]);
    }
  }
}

void AddBundle(Rodh3ContextStruct& context, std::string_view name, const std::string& path,
               std::shared_ptr<AssetBundle> bundle) {
  // A bundle that failed to open gets no row, so each row in the table has a bundle behind it.
  if (!bundle) {
    context.sbError += "\nfail ab : " + path;
    return;
  }
  auto& table = GetTables().mAssetBundleInfos;
  table.push_back({std::string(name), std::move(bundle)});
  // The row is pushed before its names are registered, since they record its position: the names
  // of the third bundle get 2.
  RegisterAssetNames(context.index, *table.back().bundle, table.size() - 1);
  context.sbLog += "\nload ab : " + path;
}

void RegisterBundles(Rodh3ContextStruct& context) {
  for (const std::string& name : Downloads(".bytes")) {
    const std::string path = AssetBundleUri::m_dir_update() + name;
    // A download that fails to open leaves its name free, so the built-in bundle of that name
    // still gets its turn below.
    if (IsBundleWanted(name)) AddBundle(context, name, path, PkgBundleMgr::OpenDownloadedBundle(path));
  }
  for (const std::string& line : sources::BuiltInList(sources::kBundleList)) {
    const std::string name(text::Trim(line));
    const std::string path = AssetBundleUri::streamingAssetsPath() + name;
    if (IsBundleWanted(name)) AddBundle(context, name, path, AssetBundle::LoadFromFile(path));
  }
}

void AddPackage(AssetIndex& index, std::unique_ptr<PackageInfo> package) {
  auto& table = GetTables().mPackageInfos;
  table.push_back(std::move(package));
  PkgBundleMgr::LoadPkg(index, *table.back(), static_cast<uint32_t>(table.size() - 1));
}

void RegisterPackages(Rodh3ContextStruct& context) {
  PkgFunctions::initPkgSystem(AssetBundleUri::mAppDataPath().c_str());
  for (const std::string& name : Downloads(".rodh3")) {
    const std::string path = AssetBundleUri::m_dir_update() + name;
    if (auto package = PkgBundleMgr::OpenPkg(path)) {
      context.sbLog += "\nload rodh3 : " + path;
      AddPackage(context.index, std::move(package));
    } else {
      context.sbError += "fail rodh3 : " + path;
    }
  }
  for (const std::string& line : sources::BuiltInList(sources::kPackageList)) {
    if (line.empty()) continue;
    if (auto package = PkgBundleMgr::OpenPkgInAssets(line)) {
      context.sbLog += "\nload inner rodh3 : " + line + "@" + package->fileUri;
      AddPackage(context.index, std::move(package));
    } else {
      context.sbError += "\nfail inner rodh3 : " + line;
    }
  }
}

// Downloaded content carries scripts that the game will run, so it opens only when it is signed for the key
// that the application shipped with; otherwise the shipped content serves.
bool IsTrusted(const std::string& downloadPath) {
  return application_package::VerifyDownload(AssetBundleUri::mAppDataPath(), downloadPath);
}

// Buffers that come from the package library go back to it through here, both file contents and
// index records; they must not be deleted in the ordinary way.
void HandBack(PackageBuffer buffer) { PkgFunctions::destroyBuffer(buffer); }

// Reads a field of the library's index record and steps over it.
template <class T>
T TakeField(const uint8_t*& cursor) {
  T value;
  // Copied rather than cast, because the fields are packed without alignment. After the 4-byte
  // count, a first entry with a 3-byte name takes 4 + 1 + 1 + 3 bytes, so the second entry starts
  // at byte 13.
  std::memcpy(&value, cursor, sizeof(T));
  cursor += sizeof(T);
  return value;
}

}  // namespace

void PackageInfo::Close() {
  // The handle is zeroed before the library is called, so closing a second time does nothing.
  if (handle != 0) PkgFunctions::closePkg(std::exchange(handle, 0));
}

RawData PackageInfo::Read(int32_t fileIndex) const {
  PackageBuffer buffer = nullptr;
  const int32_t size = PkgFunctions::getFileContent(handle, fileIndex, &buffer);
  // Only a negative size is a failed read. A size of zero still wraps the buffer, so that it is
  // handed back.
  return size < 0 ? RawData() : RawData(buffer, size, HandBack);
}

std::unique_ptr<PackageInfo> PkgBundleMgr::OpenPkg(const std::string& downloadPath) {
  // Checked before openPkg, so a refused file never reaches the library.
  if (!IsTrusted(downloadPath)) return nullptr;
  int32_t offset = 0;
  const PackageHandle handle = PkgFunctions::openPkg(downloadPath.c_str(), &offset);
  return handle != 0 ? std::make_unique<PackageInfo>(handle, downloadPath, offset) : nullptr;
}

std::unique_ptr<PackageInfo> PkgBundleMgr::OpenPkgInAssets(const std::string& fileName) {
  int32_t offset = 0;
  const PackageHandle handle = PkgFunctions::openPkgInAssets(fileName.c_str(), &offset);
  // The package lies inside the application's own file, so that file is its uri, and offset is
  // where the package starts in it.
  return handle != 0 ? std::make_unique<PackageInfo>(handle, AssetBundleUri::mAppDataPath(), offset)
                     : nullptr;
}

std::shared_ptr<AssetBundle> PkgBundleMgr::OpenDownloadedBundle(const std::string& downloadPath) {
  return IsTrusted(downloadPath) ? AssetBundle::LoadFromFile(downloadPath) : nullptr;
}

void PkgBundleMgr::LoadPkg(AssetIndex& index, const PackageInfo& packageInfo, uint32_t position) {
  // Owns the record until the function returns, by whichever way. The names below are views into
  // it.
  const std::unique_ptr<uint8_t, RawData::DestroyBuffer> record(
      PkgFunctions::getAllFileInfo(packageInfo.handle), HandBack);
  if (!record) return;

  const uint8_t* cursor = record.get();
  const auto count = TakeField<int32_t>(cursor);
  // A count of zero or less must not reach the cast, where a negative one would become a huge
  // size; the loop then does not run either.
  if (count > 0) index.Reserve(index.Size() + static_cast<size_t>(count));
  // Outside the loop because name may become a view of it, which has to stay valid until AddName
  // has run.
  std::string decoded;
  for (auto left = count; left > 0; --left) {
    const auto fileIndex = TakeField<int32_t>(cursor);
    const auto type = TakeField<uint8_t>(cursor);
    // One byte, so a name has at most 255 bytes.
    const auto length = TakeField<uint8_t>(cursor);
    std::string_view name(reinterpret_cast<const char*>(cursor), length);
    // Steps over the raw length before any decoding, so the next entry is found even if the name
    // changes length or is already taken.
    cursor += length;
    // Names are nearly always well formed, and then decode to themselves.
    if (!text::IsValidUtf8(name)) name = decoded = UTF8::Utf8ToString(name);
    if (Rodh3AssetInfo* entry = AddName(index, name, SourceType::Package, position)) {
      entry->mLoadType = static_cast<LoadType>(type >> kLoadTypeShift);
      entry->mFileType = static_cast<Rodh3FileType>(type & kFileTypeMask);
      entry->mFileData = fileIndex;
    }
  }
}

namespace sources {

void Register(AssetIndex& index) {
  Rodh3ContextStruct context{index, {}, {}};
  RegisterBundles(context);
  RegisterPackages(context);
  // Joined here, since they may be longer than the log will format.
  if (!context.sbLog.empty()) FWDebugUtil::Log("init assets message : " + context.sbLog);
  if (!context.sbError.empty()) FWDebugUtil::LogError("init assets error : " + context.sbError);
}

void CloseAll() {
  // The tables go before releaseAllPkg, so that no PackageInfo in them outlasts the library's
  // packages. References from PackageOf dangle from here on.
  GetTables() = {};
  builtin_resources::Close();
  PkgFunctions::releaseAllPkg();
}

AssetBundle& BundleOf(const Rodh3AssetInfo& entry) {
  return *GetTables().mAssetBundleInfos.at(entry.mSourceData).bundle;
}

const PackageInfo& PackageOf(const Rodh3AssetInfo& entry) {
  return *GetTables().mPackageInfos.at(entry.mSourceData);
}

const std::string& AssetNameOf(const Rodh3AssetInfo& entry) {
  return BundleOf(entry).GetAllAssetNames().at(static_cast<size_t>(entry.mFileData));
}

std::optional<uint64_t> BundleOffsetOf(const Rodh3AssetInfo& entry) {
  const PackageInfo& package = PackageOf(entry);
  const int32_t offset = PkgFunctions::getRawFileInfo(package.handle, entry.mFileData);
  if (offset <= 0) return std::nullopt;
  // The library counts from the start of the package, while the caller needs a place in the file
  // at fileUri: a package at 4096 with a bundle at 512 gives 4608. Both are widened first, so the
  // sum does not overflow 32 bits.
  return static_cast<uint64_t>(package.offset) + static_cast<uint64_t>(offset);
}

std::vector<std::string> BuiltInList(std::string_view name) {
  const AssetPtr<TextAsset> list = AssetCast<TextAsset>(builtin_resources::Load(name));
  if (!list) return {};
  const std::vector<std::string_view> lines = text::Split(list->Text(), "\n");
  // The lines are views into the asset's text, so they are copied into strings before the asset is
  // let go.
  return {lines.begin(), lines.end()};
}

}  // namespace sources
}  // namespace zambro
