// What a caller has worked out about an asset, kept so that it need not be worked out in every frame.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "platform/assets/asset.h"

namespace zambro {

struct ObjectValueCache {
  AssetPtr<Asset> asset;
  // The asset's, when the entry was made.
  std::string name;
  // The caller's to fill.
  std::any data;
  // Of the last use.
  int32_t frame = 0;
  int32_t assetId = 0;
};

}  // namespace zambro
