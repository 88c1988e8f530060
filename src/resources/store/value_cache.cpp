/*
 * Keeps cached values in a list ordered by last use, with a map from asset id to list entry. Each
 * use moves the entry to the back and stamps its frame, so the sweep can stop at the first entry
 * that is young enough. Freed entries wait in a second list for reuse.
 */
#include "resources/store/value_cache.h"

#include <list>
#include <unordered_map>

#include "platform/device/clock.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

constexpr int32_t kFramesBetweenSweeps = 300;
constexpr int32_t kLifeFrames = 5000;

using Entries = std::list<ObjectValueCache>;

Entries gByRecency;  // The oldest first.
Entries mObjectValueCacheFree;
std::unordered_map<int32_t, Entries::iterator> mObjectValueCache;
int32_t mObjectValueCacheFrame = 0;

Entries::iterator NewEntry(const AssetPtr<Asset>& obj) {
  if (mObjectValueCacheFree.empty()) mObjectValueCacheFree.emplace_back();
  const auto entry = mObjectValueCacheFree.begin();
  gByRecency.splice(gByRecency.end(), mObjectValueCacheFree, entry);
  entry->asset = obj;
  entry->assetId = obj->Id();
  entry->name = obj->Name();
  mObjectValueCache.emplace(obj->Id(), entry);
  return entry;
}

void FreeOldest() {
  // Comes before the reset, which wipes the id.
  mObjectValueCache.erase(gByRecency.front().assetId);
  gByRecency.front() = {};
  mObjectValueCacheFree.splice(mObjectValueCacheFree.begin(), gByRecency, gByRecency.begin());
}

}  // namespace

ObjectValueCache& PkgBundleMgr::GetValueCache(const AssetPtr<Asset>& obj) {
  const auto found = mObjectValueCache.find(obj->Id());
  const auto entry = found != mObjectValueCache.end() ? found->second : NewEntry(obj);
  // Splicing keeps iterators valid, so the one in the map still holds.
  gByRecency.splice(gByRecency.end(), gByRecency, entry);
  entry->frame = clocks::FrameCount();
  return *entry;
}

void PkgBundleMgr::ClearCacheValue() {
  while (!gByRecency.empty()) FreeOldest();
  mObjectValueCacheFrame = 0;
}

void PkgBundleMgr::UpdateValueCache() {
  const int32_t now = clocks::FrameCount();
  // After a sweep in frame 1000, the next runs in frame 1301 at the earliest.
  if (now - mObjectValueCacheFrame <= kFramesBetweenSweeps) return;
  mObjectValueCacheFrame = now;
  while (!gByRecency.empty() && now - gByRecency.front().frame >= kLifeFrames) FreeOldest();
}

}  // namespace zambro
