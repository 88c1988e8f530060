// Assets (textures, templates, clips and the like) and the handle that shares their ownership.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/object.h"

namespace zambro {

template <class T>
class AssetPtr;

// Made with MakeAsset. An AssetPtr keeps it alive; a Ref holds it weakly.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
  ZAMBRO_TYPE(Asset, Object)

 public:
  const std::string& Name() const override { return mName; }
  void SetName(std::string name) { mName = std::move(name); }

  // Frees the asset's memory at once, whoever still holds it; it then reads as null to all of them.
  void Destroy();
  bool IsDestroyed() const { return IsExpired(); }

  // An asset inside this one, such as a sprite of an atlas. Data names it as "asset#part".
  virtual AssetPtr<Asset> FindPart(std::string_view name);

  // Called once data has set the fields. Throws when they make no sense together.
  virtual void OnFieldsRead() {}

 protected:
  Asset() = default;

  // Lets go of whatever is large, and of other assets.
  virtual void OnDestroy() {}

 private:
  std::string mName;
};

// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class AssetPtr {
 public:
  AssetPtr() = default;
  AssetPtr(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  AssetPtr(std::shared_ptr<U> asset) : mAsset(std::move(asset)) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  AssetPtr(AssetPtr<U> other) : mAsset(std::move(other.mAsset)) {}

  // Takes a share of an asset that was held weakly.
  explicit AssetPtr(Ref<T> weak) : mAsset(weak ? weak->shared_from_this() : nullptr) {}

  explicit operator bool() const { return mAsset && !mAsset->IsDestroyed(); }

  T* Get() const { return *this ? static_cast<T*>(mAsset.get()) : nullptr; }
  T& operator*() const {
    if (!*this) detail::ThrowMissingObject();
    return *static_cast<T*>(mAsset.get());
  }
  T* operator->() const { return &**this; }

  Ref<T> Weak() const { return Get(); }

  friend bool operator==(const AssetPtr& a, const AssetPtr& b) { return a.mAsset == b.mAsset || (!a && !b); }

 private:
  template <class U>
  friend class AssetPtr;

  std::shared_ptr<Asset> mAsset;
};

template <class T, class... Args>
AssetPtr<T> MakeAsset(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// The asset as a `T`, or null when it is none.
template <class T>
AssetPtr<T> AssetCast(const AssetPtr<Asset>& asset) {
  return AssetPtr<T>(Cast<T>(asset.Get()));
}

// The empty text for a null handle. Lists of assets are sorted and searched by it.
template <class T>
std::string_view NameOf(const AssetPtr<T>& asset) {
  return asset ? std::string_view(asset->Name()) : std::string_view();
}

namespace assets {

// Keeps a loaded asset in memory, whether or not anybody holds it, until a sweep finds it unused.
void KeepUntilSweep(const AssetPtr<Asset>& asset);

// Lets go of what KeepUntilSweep keeps, so that the asset is freed as soon as nobody else holds it.
void LetGo(const AssetPtr<Asset>& asset);

// Frees every kept asset that nothing else holds, and those that only such assets held. Returns how many.
size_t SweepUnused();

}  // namespace assets
}  // namespace zambro
