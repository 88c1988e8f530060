/*
 * Completes loaded objects that name their parts instead of containing them. PrefabRef::PreLoad
 * loads each named asset and LoadData hands it to Attach, which picks the setter for the kind of
 * reference; MaterialRef::Load does the same for the textures of a material. Both load through
 * PkgBundleMgr, so a part may itself need completing first. A part that cannot be loaded is
 * logged, and the rest are still tried.
 */
#include "resources/store/asset_refs.h"

#include <utility>

#include "core/logging/log.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/assets/object_template.h"
#include "platform/render/mesh.h"
#include "platform/render/particles/particle_system.h"
#include "platform/serial/fields.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

using ObjType = PrefabRef::ObjType;

// An asset of another kind empties the property. False for a target of another kind.
template <class Target, class Value>
bool Assign(Ref<Object> target, void (Target::*setter)(AssetPtr<Value>), const AssetPtr<Asset>& asset) {
  // The setter's own signature gives both types, the component to look for and the asset it takes.
  const Ref<Target> component = Cast<Target>(target);
  if (component) (*component.*setter)(AssetCast<Value>(asset));
  return static_cast<bool>(component);
}

bool AddClip(Ref<Animator> animation, const AssetPtr<AnimationClip>& clip, bool isDefault) {
  if (!animation || !clip) return false;
  // A default clip is also added to the list, so Animation does all that AnimationAdd does and one
  // thing more.
  if (isDefault) animation->SetDefaultClip(clip);
  animation->AddClip(clip);
  return true;
}

bool SetParticleMesh(Ref<ParticleSystem> renderer, const AssetPtr<Mesh>& mesh, std::string_view name) {
  if (!renderer || !mesh) return false;
  if (mesh->IsReadable()) {
    renderer->SetParticleMesh(mesh);
  } else {
    FWDebugUtil::LogError("mesh depends by {0} is not readable : {1}", renderer->Name(), name);
  }
  // An unreadable mesh has had its own error logged, so it counts as handled and LoadData does not
  // report a misfit as well.
  return true;
}

bool SetShapeMesh(Ref<ParticleSystem> particles, const AssetPtr<Mesh>& mesh) {
  // Here a null mesh is accepted and empties the shape; only a missing particle system is a
  // misfit.
  if (particles) particles->Shape().mesh = mesh;
  return static_cast<bool>(particles);
}

bool Attach(Ref<Object> target, ObjType type, const AssetPtr<Asset>& asset, std::string_view name) {
  switch (type) {
    case ObjType::Material: return Assign(target, &Renderer::SetSharedMaterial, asset);
    case ObjType::Animation:
    case ObjType::AnimationAdd:
      return AddClip(Cast<Animator>(target), AssetCast<AnimationClip>(asset), type == ObjType::Animation);
    case ObjType::MeshFilter: return Assign(target, &MeshFilter::SetSharedMesh, asset);
    case ObjType::Animator: return Assign(target, &Animator::SetController, asset);
    case ObjType::SkinnedMesh: return Assign(target, &SkinnedMeshRenderer::SetSharedMesh, asset);
    case ObjType::ParticleMesh:
      return SetParticleMesh(Cast<ParticleSystem>(target), AssetCast<Mesh>(asset), name);
    case ObjType::ParticleShapeMesh:
      return SetShapeMesh(Cast<ParticleSystem>(target), AssetCast<Mesh>(asset));
    case ObjType::LineParticle:
    // Nothing is attached for these two, and the result still counts as a fit, so no error is
    // logged.
    case ObjType::Texture: break;
  }
  return true;
}

}  // namespace

// Materials and the four mesh kinds store a name relative to their folder, which is put in front
// here. For the other kinds, such as clips and controllers, m_FileUrl is already the full name.
const std::string& PrefabRef::ObjData::FullName() const {
  switch (m_Type) {
    case ObjType::Material: return PkgBundleMgr::CacheConcat(MatrlRefPath, m_FileUrl);
    case ObjType::MeshFilter:
    case ObjType::SkinnedMesh:
    case ObjType::ParticleMesh:
    case ObjType::ParticleShapeMesh: return PkgBundleMgr::CacheConcat(FbxRefPath, m_FileUrl);
    default: return m_FileUrl;
  }
}

// The visitor knows each field by the quoted text, so renaming a member must leave that text as it
// is.
void PrefabRef::ObjData::VisitFields(FieldVisitor& field) {
  field("m_Obj", m_Obj);
  field("m_FileUrl", m_FileUrl);
  field("m_Type", m_Type);
}

// Looks at the template's root only; a component further down is not found. Null also for an asset
// that is no template.
Ref<PrefabRef> PrefabRef::Of(const AssetPtr<Asset>& asset) {
  const AssetPtr<ObjectTemplate> original = AssetCast<ObjectTemplate>(asset);
  return original ? original->Root().GetComponent<PrefabRef>() : nullptr;
}

void PrefabRef::PreLoad() {
  // The list is taken out of the component before anything loads, so a second call made during
  // these loads finds it empty. The loop keeps the taken list alive, and with it the names that
  // FullName returns by reference from m_FileUrl.
  for (const ObjData& reference : std::exchange(m_ObjData, {})) {
    const std::string& name = reference.FullName();
    if (const LoadedObject loaded = PkgBundleMgr::Load(name)) {
      LoadData(reference.m_Obj, reference.m_Type, loaded.asset, name);
    } else {
      FWDebugUtil::LogError("PrefabRef {0}: bad asset {1}", Name(), name);
    }
  }
  // Comes last, as the component's work is done and its members must not be used afterwards. With
  // it gone from the template, Of finds nothing to run again.
  Destroy();
}

void PrefabRef::LoadData(Ref<Object> target, ObjType type, const AssetPtr<Asset>& asset,
                         std::string_view name) {
  if (Attach(target, type, asset, name)) return;
  FWDebugUtil::LogError("PrefabRef: {0} does not fit its target as a reference of type {1}", name,
                        EnumName(type));
}

void PrefabRef::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("m_ObjData", m_ObjData);
}

void MaterialRef::TextureData::VisitFields(FieldVisitor& field) {
  field("mKey", mKey);
  field("mValue", mValue);
}

// Fills the record's own material in place and returns that same object, not a copy. A texture
// that fails to load leaves its slot as it was, and the material is still returned; only a missing
// material gives null, which makes the commit of the name fail.
AssetPtr<Material> MaterialRef::Load(std::string_view name) const {
  if (!m_Material) {
    FWDebugUtil::LogError("bad MaterialRef.mMaterial : {0} ", name);
    return nullptr;
  }
  for (const TextureData& slot : m_Textures) {
    if (const AssetPtr<Texture> texture = PkgBundleMgr::Load<Texture>(slot.mValue)) {
      m_Material->SetTexture(slot.mKey, texture);
    } else {
      FWDebugUtil::LogError("MaterialRef texture {0} is bad : {1}", slot.mKey, name);
    }
  }
  return m_Material;
}

void MaterialRef::VisitFields(FieldVisitor& field) {
  field("m_Material", m_Material);
  field("m_Textures", m_Textures);
}

void MeshRef::VisitFields(FieldVisitor& field) { field("mMesh", mMesh); }

}  // namespace zambro
