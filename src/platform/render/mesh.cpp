/*
 * Builds and checks triangle meshes and hands them to the draw list for two kinds of renderer. A
 * mesh is filled either by its constructor or from data, where VisitFields reads separate lists
 * and OnFieldsRead then joins them into vertices; both ways end in CheckTriangles. At drawing, one
 * renderer asks the filter on its object for the mesh and the other uses its own, and a null mesh
 * draws nothing.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

void DrawMesh(DrawList& list, const DrawStyle& style, const Transform& transform,
              const AssetPtr<Mesh>& mesh) {
  if (mesh) list.AddTriangles(style, transform.LocalToWorld(), mesh->Vertices(), mesh->Triangles());
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> triangles)
    : mVertices(std::move(vertices)), mTriangles(std::move(triangles)) {
  CheckTriangles();
}

void Mesh::VisitFields(FieldVisitor& field) {
  field("mPositions", mPositions);
  field("mUvs", mUvs);
  field("mColors", mColors);
  field("mTriangles", mTriangles);
  field("mIsReadable", mIsReadable);
}

void Mesh::OnFieldsRead() {
  // The exchange empties the member lists, so they do not stay in memory beside the vertices made
  // from them.
  const std::vector<Vec3> positions = std::exchange(mPositions, {});
  std::vector<Vec2> uvs = std::exchange(mUvs, {});
  std::vector<Color> colors = std::exchange(mColors, {});
  if (uvs.empty()) uvs.resize(positions.size(), Vec2(0.f));
  if (colors.empty()) colors.resize(positions.size());
  if (uvs.size() != positions.size() || colors.size() != positions.size()) {
    throw DataError("mUvs and mColors must each be empty or as long as mPositions");
  }
  for (size_t i = 0; i < positions.size(); ++i) mVertices.push_back({positions[i], uvs[i], colors[i]});
  CheckTriangles();
}

void Mesh::OnDestroy() {
  // Assigning a new vector lets go of the memory, which clear() would keep.
  mVertices = std::vector<Vertex>();
  mTriangles = std::vector<uint32_t>();
}

void Mesh::CheckTriangles() const {
  // Over four vertices, indices up to 3 pass and a 4 throws. The empty test must come first, as an
  // empty range has no maximum.
  if (mTriangles.size() % 3 != 0 ||
      (!mTriangles.empty() && std::ranges::max(mTriangles) >= mVertices.size())) {
    throw DataError("the indices do not make triangles of the mesh's vertices");
  }
}

void MeshFilter::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mMesh", mMesh);
}

void MeshRenderer::OnDraw(DrawList& list, DrawStyle style) {
  if (const auto filter = GetComponent<MeshFilter>())
    DrawMesh(list, style, GetTransform(), filter->SharedMesh());
}

void SkinnedMeshRenderer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mMesh", mMesh);
}

void SkinnedMeshRenderer::OnDraw(DrawList& list, DrawStyle style) {
  DrawMesh(list, style, GetTransform(), mMesh);
}

}  // namespace zambro
