// The records that describe a particle effect. docs/templates.md tells how they are written.
#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace zambro {

class Mesh;
class RandomGenerator;

struct ParticleBurst {
  float time = 0.f;  // Within each round of the system.
  int count = 0;

  void VisitFields(FieldVisitor& field);
};

// Where particles appear and which way they leave, in the object's plane.
struct ParticleShape {
  enum class Kind { Point, Box, Circle, Ring, Mesh };

  struct Departure {
    Vec3 position{};
    Vec3 direction{};
  };

  Kind kind = Kind::Point;
  Vec2 size{1.f};  // Width and height; a mesh has its own.
  Vec3 scale{1.f};
  AssetPtr<zambro::Mesh> mesh;
  bool outward = false;    // Away from the centre, in place of `direction`.
  float direction = 90.f;  // In degrees from the x axis.
  float spread = 360.f;    // The fan around that direction.

  Departure Pick(RandomGenerator& random) const;
  void VisitFields(FieldVisitor& field);
};
ZAMBRO_ENUM_NAMES(ParticleShape::Kind, Point, Box, Circle, Ring, Mesh)

// Each particle draws its own values from these ranges.
struct ParticleStart {
  Vec2 life{1.f};
  Vec2 speed{0.f};
  Vec2 size{1.f};      // Its width.
  Vec2 rotation{0.f};  // In degrees.
  Vec2 spin{0.f};      // In degrees a second.
  std::vector<Color> colors;

  void VisitFields(FieldVisitor& field);
};

// Factors, each list spread evenly from birth to death. An empty list changes nothing.
struct ParticleAging {
  std::vector<float> size;
  std::vector<float> spin;
  std::vector<float> alpha;
  std::vector<Color> color;

  // `age` runs from 0 to 1.
  float SizeAt(float age) const;
  float SpinAt(float age) const;
  Color ColorAt(float age) const;
  void VisitFields(FieldVisitor& field);
};

}  // namespace zambro
