// Triangles as an asset, and the components that draw them.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/renderer.h"

namespace zambro {

// In data: {"type": "Mesh", "mPositions": [...], "mUvs": [...], "mColors": [...], "mTriangles": [0, 1, 2]}.
class Mesh final : public Asset {
  ZAMBRO_TYPE(Mesh, Asset)

 public:
  Mesh() = default;
  // Throws unless the indices make whole triangles of these vertices.
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> triangles);

  std::span<const Vertex> Vertices() const { return mVertices; }
  std::span<const uint32_t> Triangles() const { return mTriangles; }
  // Whether anything but a mesh renderer may use its vertices.
  bool IsReadable() const { return mIsReadable; }

  void VisitFields(FieldVisitor& field) override;
  void OnFieldsRead() override;

 private:
  void OnDestroy() override;
  void CheckTriangles() const;

  std::vector<Vertex> mVertices;
  std::vector<uint32_t> mTriangles;
  bool mIsReadable = true;

  // Only until the vertices are made.
  std::vector<Vec3> mPositions;
  std::vector<Vec2> mUvs;
  std::vector<Color> mColors;
};

class MeshFilter final : public Component {
  ZAMBRO_TYPE(MeshFilter, Component)

 public:
  const AssetPtr<Mesh>& SharedMesh() const { return mMesh; }
  void SetSharedMesh(AssetPtr<Mesh> mesh) { mMesh = std::move(mesh); }

  void VisitFields(FieldVisitor& field) override;

 private:
  AssetPtr<Mesh> mMesh;
};

// Draws the mesh of the filter on its object.
class MeshRenderer : public Renderer {
  ZAMBRO_TYPE(MeshRenderer, Renderer)

 private:
  void OnDraw(DrawList& list, DrawStyle style) override;
};

// Holds its mesh itself. The mesh follows the object as a whole, as it would a single bone.
class SkinnedMeshRenderer final : public Renderer {
  ZAMBRO_TYPE(SkinnedMeshRenderer, Renderer)

 public:
  const AssetPtr<Mesh>& SharedMesh() const { return mMesh; }
  void SetSharedMesh(AssetPtr<Mesh> mesh) { mMesh = std::move(mesh); }

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnDraw(DrawList& list, DrawStyle style) override;

  AssetPtr<Mesh> mMesh;
};

}  // namespace zambro
