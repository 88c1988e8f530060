/*
 * Serves resources by store name out of one bundle, which it keeps in a static together with the
 * path it came from. Both loaders compare that path with the current content folder's on each
 * call, so a changed folder brings in another bundle without a call to close.
 */
#include "platform/package/builtin_resources.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/paths.h"
#include "platform/package/application_package.h"

namespace zambro::builtin_resources {
namespace {

struct Opened {
  std::string path;
  std::shared_ptr<AssetBundle> bundle;
};

Opened& TheOpened() {
  static Opened opened;
  return opened;
}

std::shared_ptr<AssetBundle> Bundle() {
  Opened& opened = TheOpened();
  const std::string path = paths::Join(folders::Content(), application_package::kBuiltInBundleName);
  // A file that exists but does not open is remembered with a null bundle, so later calls do not
  // try it again; a missing file is looked for each time.
  if (path != opened.path && files::Exists(path)) opened = {path, AssetBundle::LoadFromFile(path)};
  return path == opened.path ? opened.bundle : nullptr;
}

}  // namespace

AssetPtr<Asset> Load(std::string_view name) {
  const std::shared_ptr<AssetBundle> bundle = Bundle();
  return bundle ? bundle->LoadByStoreName(name) : nullptr;
}

std::shared_ptr<AssetBundleRequest> LoadAsync(std::string_view name) {
  const std::shared_ptr<AssetBundle> bundle = Bundle();
  return bundle ? bundle->LoadByStoreNameAsync(name)
                : std::make_shared<AssetBundleRequest>(nullptr, std::vector<size_t>{});
}

void Close() {
  const Opened opened = std::exchange(TheOpened(), {});
  if (opened.bundle) opened.bundle->Unload(false);
}

}  // namespace zambro::builtin_resources
