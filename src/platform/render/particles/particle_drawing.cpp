// Turns a system's particles into one batch of triangles.
#include <array>
#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"

namespace zambro {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<uint32_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

// One unit wide, in the sprite's own proportions and around its pivot.
std::array<Vertex, 4> UnitQuad(const Sprite* sprite) {
  // Without a sprite, a unit square around the particle's position shows the whole texture.
  if (sprite == nullptr) return MakeQuad({-0.5f, -0.5f, 1.f, 1.f}, kWholeTexture, Color::White());
  const Rect bounds = sprite->Bounds();
  // Both axes are divided by the width: a centred sprite 4 wide and 2 high runs from -0.5 to 0.5
  // across and from -0.25 to 0.25 upwards.
  return MakeQuad(Rect::Between(bounds.Min() / bounds.width, bounds.Max() / bounds.width), sprite->OuterUv(),
                  Color::White());
}

}  // namespace

void ParticleSystem::OnDraw(DrawList& list, DrawStyle style) {
  if (mParticles.empty()) return;
  // These lists are members so that their storage can serve again in the next draw.
  mVertices.clear();
  mTriangles.clear();
  for (const Particle& particle : mParticles) {
    if (mMesh) {
      AddGeometry(particle, mMesh->Vertices(), mMesh->Triangles());
    } else {
      // The variant stays with the particle, so it keeps its sprite from frame to frame: variant 7
      // of 3 sprites is index 1.
      const Sprite* sprite = mSprites.empty() ? nullptr : mSprites[particle.variant % mSprites.size()].Get();
      if (sprite != nullptr) style.texture = sprite->GetTexture().Weak();
      AddGeometry(particle, UnitQuad(sprite), kQuadTriangles);
    }
  }
  // Particles in world space already have world positions, so the object's matrix would move them
  // twice.
  list.AddTriangles(style, mWorldSpace ? Mat4(1.f) : GetTransform().LocalToWorld(), mVertices, mTriangles);
}

void ParticleSystem::AddGeometry(const Particle& particle, std::span<const Vertex> model,
                                 std::span<const uint32_t> triangles) {
  // Emit keeps only particles with a life above 0, so this division has a valid divisor.
  const float age = particle.age / particle.life;
  const float size = particle.size * mOverLife.SizeAt(age);
  const Color color = particle.color * mOverLife.ColorAt(age);
  const float heading = mAlignToMotion ? std::atan2(particle.velocity.y, particle.velocity.x) : 0.f;
  const float angle = heading + glm::radians(particle.rotation);
  const Vec3 along{std::cos(angle), std::sin(angle), 0.f};
  // Speed lengthens only the model's x axis: size 2, stretch 0.5 and speed 4 give a length of 4
  // and a height of 2.
  const Vec3 right = along * (size + mStretch * glm::length(particle.velocity));
  const Vec3 up = Vec3{-along.y, along.x, 0.f} * size;

  // Indices go in before the vertices, while the vertex count is still this particle's first
  // index. After one quad, the next gets 4, 5, 6, 4, 6, 7.
  for (const uint32_t corner : triangles)
    mTriangles.push_back(static_cast<uint32_t>(mVertices.size()) + corner);
  for (const Vertex& vertex : model) {
    const Vec3 position = particle.position + right * vertex.position.x + up * vertex.position.y;
    mVertices.push_back({position, vertex.uv, vertex.color * color});
  }
}

}  // namespace zambro
