/*
 * Turns a freshly loaded object into the one its name stands for, and remembers it without
 * necessarily keeping it alive. Commit settles the load type, lets VerifyLoadObject swap the
 * object or fill in its references, and stores the result through Hold. Completion can load
 * further names through the package store, so the entry is marked as loading meanwhile.
 */
#include "resources/store/asset_info.h"

#include "core/logging/log.h"
#include "platform/assets/object_template.h"
#include "platform/render/mesh.h"
#include "platform/text/strings.h"
#include "resources/store/asset_refs.h"

namespace zambro {
namespace {

// A model is a mesh, or a template that shows one.
AssetPtr<Asset> MeshOfModel(const LoadedObject& model, std::string_view name) {
  AssetPtr<Mesh> mesh = model.As<Mesh>();
  if (const AssetPtr<ObjectTemplate> holder = model.As<ObjectTemplate>()) {
    // A mesh filter on the template's root decides the mesh. A model with neither yields null,
    // which Commit treats as a failure.
    if (const Ref<MeshFilter> filter = holder->Root().GetComponent<MeshFilter>()) mesh = filter->SharedMesh();
  }
  if (mesh) mesh->SetName(std::string(name));
  return mesh;
}

}  // namespace

void Rodh3AssetInfo::Set(AssetState state, bool value) {
  const auto bit = static_cast<uint8_t>(state);
  flag = static_cast<uint8_t>(value ? flag | bit : flag & ~bit);
}

LoadedObject Rodh3AssetInfo::GetObject() const {
  if (mHandle.asset) return AssetPtr<Asset>(mHandle.asset);
  const LoadedObject carrier = mHandle.raw.lock();
  return carrier ? carrier : LoadedObject();
}

LoadedObject Rodh3AssetInfo::Commit(const LoadedObject& obj) {
  if (LoadedObject alive = GetObject()) return alive;
  if (Has(AssetState::Fail)) return {};  // A load that overtook this one has failed, and has said so.
  DropHandle();
  Set(AssetState::Fail);  // Until it is through, so that an exception leaves the name failed too.
  if (!obj) {
    FWDebugUtil::LogError("Asset Error : Commit null {0}", name);
    return {};
  }

  VerifyLoadType(obj);
  LoadedObject verified = VerifyLoadObject(obj);
  if (!verified) {
    FWDebugUtil::LogError("Asset error : Commit Verify null {0}", name);
    return {};
  }
  Set(AssetState::Fail, false);
  // Unless the name is cached, Hold keeps only weak references, so this is what keeps the object
  // for callers that come before the next sweep.
  assets::KeepUntilSweep(verified.asset);
  Hold(verified);
  return verified;
}

void Rodh3AssetInfo::SetCacheState(bool isCached) {
  Set(AssetState::Cache, isCached);
  // Rebuilds the handle under the new flag: the object gains or loses its strong hold. If it has
  // already died, the handle ends up empty.
  Hold(GetObject());
}

void Rodh3AssetInfo::Hold(const LoadedObject& obj) {
  mHandle = {obj.asset.Weak(), obj.raw, Has(AssetState::Cache) ? obj : LoadedObject()};
}

void Rodh3AssetInfo::VerifyLoadType(const LoadedObject& obj) {
  // A settled type stays for later loads of the name. PrefabRef is never chosen here, so it has to
  // be set beforehand.
  if (mLoadType != LoadType::None) return;
  if (obj.As<ObjectTemplate>() && text::StartsWithIgnoreCase(name, PrefabRef::FbxRefPath)) {
    mLoadType = LoadType::Fbx;
  } else if (obj.As<MaterialRef>()) {
    mLoadType = LoadType::MaterialRef;
  } else {
    mLoadType = obj.As<MeshRef>() ? LoadType::FbxRef : LoadType::Common;
  }
}

LoadedObject Rodh3AssetInfo::VerifyLoadObject(const LoadedObject& obj) {
  // Covers the nested loads below and restores the former value on every way out, exceptions
  // included.
  const Loading loading(*this);
  switch (mLoadType) {
    case LoadType::Fbx: return MeshOfModel(obj, name);
    case LoadType::FbxRef:
      if (const auto record = obj.As<MeshRef>()) return AssetPtr<Asset>(record->mMesh);
      // An object that is not the expected record is passed on as it is, whereas a record with a
      // null mesh makes the commit fail.
      break;
    case LoadType::MaterialRef:
      if (const auto record = obj.As<MaterialRef>()) return AssetPtr<Asset>(record->Load(name));
      break;
    case LoadType::PrefabRef:
      if (const Ref<PrefabRef> references = PrefabRef::Of(obj.asset)) references->PreLoad();
      break;
    case LoadType::None:
    case LoadType::Common: break;
  }
  return obj;
}

}  // namespace zambro
