// What a load gives: an engine asset, the carrier of a raw file, or nothing.
#pragma once

#include <memory>
#include <utility>

#include "platform/assets/asset.h"

namespace zambro {

class RawAsset;

struct LoadedObject {
  LoadedObject() = default;
  LoadedObject(AssetPtr<Asset> loaded) : asset(std::move(loaded)) {}
  LoadedObject(std::shared_ptr<RawAsset> carrier) : raw(std::move(carrier)) {}

  // False too once the asset is destroyed or the carrier disposed.
  explicit operator bool() const;

  // An AssetPtr<T>, or for RawAsset the carrier; null when the object is something else.
  template <class T>
  auto As() const {
    if constexpr (std::is_same_v<T, RawAsset>) {
      return raw;
    } else {
      return AssetCast<T>(asset);
    }
  }

  AssetPtr<Asset> asset;
  std::shared_ptr<RawAsset> raw;
};

}  // namespace zambro
