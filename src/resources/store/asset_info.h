// One name of the package store's index: where its content lives, and the object that was loaded from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "resources/store/loaded_object.h"

namespace zambro {

enum class SourceType : uint8_t { Resources, AssetBundle, Package };
enum class Rodh3FileType : uint8_t { Raw, AssetBundle, Texture2D };
// How a loaded object is completed before anybody gets it.
enum class LoadType : uint8_t { None, Common, Fbx, FbxRef, MaterialRef, PrefabRef };
enum class AssetState : uint8_t { Fail = 1, InResources = 2, Cache = 4 };

class Rodh3AssetInfo {
 public:
  // Sets `mIsLoading` for as long as it lives.
  class Loading {
   public:
    explicit Loading(Rodh3AssetInfo& entry)
        : mEntry(entry), mWasLoading(std::exchange(entry.mIsLoading, true)) {}
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading() { mEntry.mIsLoading = mWasLoading; }

   private:
    Rodh3AssetInfo& mEntry;
    bool mWasLoading;
  };

  bool Has(AssetState state) const { return (flag & static_cast<uint8_t>(state)) != 0; }
  void Set(AssetState state, bool value = true);

  // The committed object, while it is alive.
  LoadedObject GetObject() const;

  // Completes `obj` and makes it this name's object, unless one is alive already. Returns the name's object;
  // when there is none, the name has failed for good.
  LoadedObject Commit(const LoadedObject& obj);

  // While it is set the object is held strongly, so that no sweep frees it.
  void SetCacheState(bool isCached);
  void DropHandle() { mHandle = {}; }

  // Settles a load type that the package left open.
  void VerifyLoadType(const LoadedObject& obj);

  // As it was registered, with its letter case. The index holds the text.
  std::string_view name;
  uint8_t flag = 0;
  LoadType mLoadType = LoadType::None;
  SourceType mSourceType = SourceType::Resources;
  Rodh3FileType mFileType = Rodh3FileType::Raw;
  // Set while the object is read or completed. Whoever asks for the name meanwhile has closed a cycle.
  bool mIsLoading = false;
  // The position of the bundle or package in its table, and of the content in that.
  uint32_t mSourceData = 0;
  int32_t mFileData = 0;

 private:
  struct Handle {
    Ref<Asset> asset;
    std::weak_ptr<RawAsset> raw;
    LoadedObject held;
  };

  LoadedObject VerifyLoadObject(const LoadedObject& obj);
  void Hold(const LoadedObject& obj);

  Handle mHandle;
};

}  // namespace zambro
