/*
 * Keeps a list of groups, each tying a bundle request whose object has been read to the requests
 * for the assets that the object names. AddAssetRefRequest builds a group and starts those loads;
 * UpdateAssetRefRequest polls the groups and passes the object of a ready one to PkgBundleWorker.
 * Source and group point at each other until PutGroup parts them and returns the group to the
 * cache.
 */
#include "resources/store/dependency_groups.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/collections/cache_list.h"
#include "core/logging/log.h"
#include "platform/assets/object_template.h"
#include "resources/store/asset_refs.h"
#include "resources/store/bundle_request.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"

namespace zambro::dependency_groups {
namespace {

constexpr size_t kStartUpGroupsPerPass = 100;
constexpr size_t kGroupsPerPass = 2;
constexpr size_t kGroupsPerBusyPass = 5;
constexpr size_t kBusyAbove = 20;

using GroupPtr = std::unique_ptr<PrefabRefRequest>;

std::vector<GroupPtr> mAssetRefRequests;
CacheList<PrefabRefRequest> mCacheAssetRefRequests;

BundleRequest& SourceOf(const PrefabRefRequest& group) { return static_cast<BundleRequest&>(*group.mSource); }

void PutGroup(GroupPtr group) {
  // The source must lose its pointer before the group is cached, or it would point at a group
  // reused for another request. A group that found no dependencies has no source yet.
  if (group->mSource) SourceOf(*group).mGroup = nullptr;
  group->mSource = nullptr;
  group->mRequests.clear();
  group->mIndex = 0;
  mCacheAssetRefRequests.Put(std::move(group));
}

// Follows the groups from waiter depth first. If B's group already holds A, then WaitsFor(B, A) is
// true and A must not wait for B, or neither would ever be committed.
bool WaitsFor(const Request& waiter, const Request& target) {
  if (&waiter == &target) return true;
  const auto* held = dynamic_cast<const BundleRequest*>(&waiter);
  if (held == nullptr || held->mGroup == nullptr) return false;
  return std::ranges::any_of(held->mGroup->mRequests,
                             [&target](const RequestPtr& next) { return WaitsFor(*next, target); });
}

// A dependency that waits for the source itself is left out. The commit then finds it missing.
void AddDependency(PrefabRefRequest& group, const Request& source, std::string_view name) {
  RequestPtr dependency = PkgBundleMgr::LoadAsync(name);
  if (dependency && !WaitsFor(*dependency, source)) group.mRequests.push_back(std::move(dependency));
}

void AddDependencies(PrefabRefRequest& group, const BundleRequest& source) {
  const Rodh3AssetInfo& entry = *source.mAssetInfo;
  const auto material = source.mAssetObj.As<MaterialRef>();
  if (entry.mLoadType == LoadType::MaterialRef && material) {
    // A record without its material finds it by name: glow.asset waits for glow.mat.
    if (!material->m_Material) AddDependency(group, source, text::ReplaceAll(entry.name, ".asset", ".mat"));
    for (const auto& texture : material->m_Textures) AddDependency(group, source, texture.mValue);
  }
  const Ref<PrefabRef> references = PrefabRef::Of(source.mAssetObj.asset);
  if (entry.mLoadType == LoadType::PrefabRef && references) {
    for (const auto& reference : references->m_ObjData) AddDependency(group, source, reference.FullName());
  }
}

// mIndex keeps its place between passes, so requests already seen done are not asked again.
bool IsReady(PrefabRefRequest& group) {
  while (group.mIndex < group.mRequests.size() && group.mRequests[group.mIndex]->IsDone()) ++group.mIndex;
  return group.mIndex == group.mRequests.size();
}

// The dependencies are held until the commit has attached them.
void Complete(GroupPtr group) {
  BundleRequest& source = SourceOf(*group);
  // A commit that throws is logged, and the group is still put back below, so the pass can go on
  // to the next one.
  try {
    PkgBundleWorker::mInstance->Complete(source, std::exchange(source.mAssetObj, {}));
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("PrefabRef error : {0}", error);
  }
  PutGroup(std::move(group));
}

size_t GroupLimit() {
  if (PkgBundleMgr::IsAnyLoading()) return kStartUpGroupsPerPass;
  return mAssetRefRequests.size() > kBusyAbove ? kGroupsPerBusyPass : kGroupsPerPass;
}

}  // namespace

bool AddAssetRefRequest(BundleRequest& source) {
  if (!source.mAssetObj.asset) return false;
  source.mAssetInfo->VerifyLoadType(source.mAssetObj);

  GroupPtr group = mCacheAssetRefRequests.Get();
  AddDependencies(*group, source);
  if (group->mRequests.empty()) {
    PutGroup(std::move(group));
    return false;
  }
  group->mSource = RequestPtr(&source);
  source.mGroup = group.get();
  mAssetRefRequests.push_back(std::move(group));
  return true;
}

void UpdateAssetRefRequest() {
  size_t completed = 0;
  for (auto place = mAssetRefRequests.begin(); place != mAssetRefRequests.end();) {
    if (!IsReady(**place)) {
      ++place;
      continue;
    }
    GroupPtr group = std::move(*place);
    place = mAssetRefRequests.erase(place);
    Complete(std::move(group));  // It loads only synchronously, which starts no group.
    // The limit is worked out anew after each commit, from the groups still listed. With 22 ready
    // groups and nothing loading, the first commit leaves 21 and a limit of 5, the second leaves
    // 20 and a limit of 2, and the pass ends.
    if (++completed >= GroupLimit()) return;
  }
}

void Clear() {
  for (GroupPtr& group : mAssetRefRequests) PutGroup(std::move(group));
  mAssetRefRequests.clear();
}

}  // namespace zambro::dependency_groups
