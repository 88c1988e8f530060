// Emits, moves and draws particles. docs/templates.md lists its fields.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/particles/particle_settings.h"
#include "platform/render/renderer.h"

namespace zambro {

class Sprite;

// Distances and sizes are in the object's own units, so scaling the object scales the whole effect. Disabling
// it stops and clears it.
class ParticleSystem final : public Renderer {
  ZAMBRO_TYPE(ParticleSystem, Renderer)

 public:
  // In the world for a system that leaves its particles behind, else in the object.
  struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float size = 0.f;
    float rotation = 0.f;
    float spin = 0.f;
    float age = 0.f;
    float life = 0.f;
    Color color;
    uint32_t variant = 0;  // Picks its sprite.
  };

  // These three also reach the active systems below this one. Play leaves one that is emitting alone, and
  // after Stop the particles live out their lives.
  void Play();
  void Stop();
  void Clear();

  bool IsEmitting() const { return mIsEmitting; }
  bool IsPlaying() const { return mIsEmitting || !mParticles.empty(); }
  std::span<const Particle> Particles() const { return mParticles; }

  bool IsLooping() const { return mLoop; }
  void SetLooping(bool loop) { mLoop = loop; }
  // In particles a second.
  void SetRate(float rate) { mRate = rate; }
  void SetBursts(std::span<const ParticleBurst> bursts) { mBursts.assign(bursts.begin(), bursts.end()); }
  // The shape's scale and mesh are set through this.
  ParticleShape& Shape() { return mShape; }

  // What each particle is drawn as, in place of a quad.
  const AssetPtr<Mesh>& ParticleMesh() const { return mMesh; }
  void SetParticleMesh(AssetPtr<Mesh> mesh) { mMesh = std::move(mesh); }

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void OnDraw(DrawList& list, DrawStyle style) override;

  void StartEmitting();
  void MoveParticles(float seconds);
  float AdvanceEmission(float seconds);
  void Emit(float seconds);
  Particle NewParticle() const;
  float UnitLength() const;
  void AddGeometry(const Particle& particle, std::span<const Vertex> model,
                   std::span<const uint32_t> triangles);

  float mDuration = 1.f;
  float mDelay = 0.f;
  bool mLoop = false;
  bool mPlayOnEnable = true;
  bool mWorldSpace = false;
  uint16_t mMaxParticles = 1000;
  float mRate = 0.f;
  float mRateOverDistance = 0.f;
  std::vector<ParticleBurst> mBursts;
  ParticleShape mShape;
  ParticleStart mStart;
  ParticleAging mOverLife;
  float mGravity = 0.f;
  float mDrag = 0.f;
  std::vector<AssetPtr<Sprite>> mSprites;
  AssetPtr<Mesh> mMesh;
  bool mAlignToMotion = false;
  float mStretch = 0.f;

  bool mIsEmitting = false;
  float mTime = 0.f;  // Within the round; negative during the delay.
  float mOwed = 0.f;  // The part of a particle that the rates have built up.
  // Unknown until the first turn, since an effect is placed after it is switched on.
  std::optional<Vec3> mLastPosition;
  std::vector<Particle> mParticles;
  std::vector<Vertex> mVertices;
  std::vector<uint32_t> mTriangles;
};

}  // namespace zambro
