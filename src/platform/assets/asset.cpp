#include "platform/assets/asset.h"

#include <unordered_set>

namespace zambro {

void Asset::Destroy() {
  if (IsDestroyed()) return;
  const std::shared_ptr<Asset> self = shared_from_this();  // What it lets go of may be its last holder.
  Expire();
  OnDestroy();
}

AssetPtr<Asset> Asset::FindPart(std::string_view /*name*/) { return nullptr; }

namespace assets {
namespace {

// Never destroyed: an asset's destructor may use other statics.
std::unordered_set<std::shared_ptr<Asset>>& Kept() {
  static auto* kept = new std::unordered_set<std::shared_ptr<Asset>>;
  return *kept;
}

}  // namespace

void KeepUntilSweep(const AssetPtr<Asset>& asset) {
  if (asset) Kept().insert(asset->shared_from_this());
}

void LetGo(const AssetPtr<Asset>& asset) {
  if (asset) Kept().erase(asset->shared_from_this());
}

size_t SweepUnused() {
  const auto isUnused = [](const auto& asset) { return asset.use_count() == 1 || asset->IsDestroyed(); };
  size_t total = 0;
  while (const size_t freed = std::erase_if(Kept(), isUnused)) total += freed;
  return total;
}

}  // namespace assets
}  // namespace zambro
