// Records by which data names its heavy dependencies rather than embed them. The store loads what they name
// and attaches it when it commits the asset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace zambro {

class Material;
class Mesh;

// On the root of a template whose load type is PrefabRef.
class PrefabRef final : public Component {
  ZAMBRO_TYPE(PrefabRef, Component)

 public:
  static constexpr std::string_view MatrlRefPath = "Assets/Artists/Scene/_Material/";
  static constexpr std::string_view FbxRefPath = "Assets/Artists/Scene/_Mesh/";

  enum class ObjType : uint8_t {
    Material = 0,
    Animation = 1,
    MeshFilter = 2,
    Animator = 3,
    SkinnedMesh = 4,
    ParticleMesh = 5,
    LineParticle = 6,
    AnimationAdd = 8,
    Texture = 10,
    ParticleShapeMesh = 11
  };

  struct ObjData {
    // The store's name for the asset.
    const std::string& FullName() const;
    void VisitFields(FieldVisitor& field);

    // The component that receives the asset, such as "Glow:SpriteRenderer".
    Ref<Object> m_Obj;
    // Without its folder for a material or a mesh.
    std::string m_FileUrl;
    ObjType m_Type = ObjType::Material;
  };

  // Null unless the asset is a template with this component.
  static Ref<PrefabRef> Of(const AssetPtr<Asset>& asset);

  // Attaches every asset, and removes the component from the template.
  void PreLoad();
  // A target or an asset of the wrong kind is logged and skipped.
  static void LoadData(Ref<Object> target, ObjType type, const AssetPtr<Asset>& asset, std::string_view name);

  void VisitFields(FieldVisitor& field) override;

  std::vector<ObjData> m_ObjData;
};
ZAMBRO_ENUM_NAMES(PrefabRef::ObjType, Material, Animation, MeshFilter, Animator, SkinnedMesh, ParticleMesh,
                  LineParticle, AnimationAdd, Texture, ParticleShapeMesh)

// Loads as its material.
class MaterialRef final : public Asset {
  ZAMBRO_TYPE(MaterialRef, Asset)

 public:
  struct TextureData {
    void VisitFields(FieldVisitor& field);

    // The material's property, and the texture's name.
    std::string mKey;
    std::string mValue;
  };

  // The material with its textures; null when the record has none. `name` is for messages.
  AssetPtr<Material> Load(std::string_view name) const;

  void VisitFields(FieldVisitor& field) override;

  AssetPtr<Material> m_Material;
  std::vector<TextureData> m_Textures;

 private:
  void OnDestroy() override { m_Material = nullptr; }
};

// Loads as its mesh.
class MeshRef final : public Asset {
  ZAMBRO_TYPE(MeshRef, Asset)

 public:
  void VisitFields(FieldVisitor& field) override;

  AssetPtr<Mesh> mMesh;

 private:
  void OnDestroy() override { mMesh = nullptr; }
};

}  // namespace zambro
