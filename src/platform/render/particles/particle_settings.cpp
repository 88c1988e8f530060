/*
 * Turns the settings of a particle effect into values: where a new particle starts, which way it
 * leaves, and by what factors its size, spin and colour change with age. Pick takes a point from
 * the shape, scales it and only then aims, so the scale bears on outward directions too. The aging
 * methods read their lists through Along. Randomness comes from the generator passed in.
 */
#include "platform/render/particles/particle_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/device/random.h"
#include "platform/render/mesh.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

Vec3 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0.f};
}

Vec3 PointOn(const Mesh& mesh, RandomGenerator& random) {
  const std::span<const uint32_t> corners = mesh.Triangles();
  if (corners.empty()) return Vec3(0.f);
  // The choice ignores area, so points lie denser where triangles are small.
  const size_t first = 3 * static_cast<size_t>(random.Range(0, static_cast<int32_t>(corners.size() / 3)));
  const auto corner = [&](size_t i) { return mesh.Vertices()[corners[first + i]].position; };
  const Vec3 onEdge = Lerp(corner(1), corner(2), random.Value());
  // The root spreads points evenly: a draw of 0.25 becomes 0.5, and the part of the triangle up to
  // half-way from corner 0 is a quarter of its area.
  return Lerp(corner(0), onEdge, std::sqrt(random.Value()));
}

Vec3 PointIn(const ParticleShape& shape, RandomGenerator& random) {
  // The size is the full extent, so a box of 4 by 2 reaches from -2 to 2 and from -1 to 1.
  const Vec3 half(shape.size / 2.f, 0.f);
  switch (shape.kind) {
    case ParticleShape::Kind::Box: return Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), 0.f} * half;
    case ParticleShape::Kind::Circle: return Vec3(random.InsideUnitCircle(), 0.f) * half;
    case ParticleShape::Kind::Ring: return Heading(random.Range(0.f, 360.f)) * half;
    case ParticleShape::Kind::Mesh: return shape.mesh ? PointOn(*shape.mesh, random) : Vec3(0.f);
    default: return Vec3(0.f);
  }
}

template <class T>
T Along(const std::vector<T>& stops, float age, T neutral) {
  if (stops.empty()) return neutral;
  // Stops 0, 1, 0 at age 0.25 give place 0.5 and so the value 0.5. At age 1 the index is already
  // the last stop, and the min below keeps its neighbour inside the list.
  const float place = Clamp01(age) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void ParticleBurst::VisitFields(FieldVisitor& field) {
  field("time", time);
  field("count", count);
}

ParticleShape::Departure ParticleShape::Pick(RandomGenerator& random) const {
  const Vec3 position = PointIn(*this, random) * scale;
  // At the very centre atan2 gives 0, so an outward particle there aims along the x axis.
  const float aim = outward ? glm::degrees(std::atan2(position.y, position.x)) : direction;
  // Direction 90 with spread 60 gives headings from 60 to 120 degrees.
  return {position, Heading(aim + spread * random.Range(-0.5f, 0.5f))};
}

void ParticleShape::VisitFields(FieldVisitor& field) {
  field("kind", kind);
  field("size", size);
  field("scale", scale);
  field("mesh", mesh);
  field("outward", outward);
  field("direction", direction);
  field("spread", spread);
}

void ParticleStart::VisitFields(FieldVisitor& field) {
  field("life", life);
  field("speed", speed);
  field("size", size);
  field("rotation", rotation);
  field("spin", spin);
  field("colors", colors);
}

float ParticleAging::SizeAt(float age) const { return Along(size, age, 1.f); }

float ParticleAging::SpinAt(float age) const { return Along(spin, age, 1.f); }

Color ParticleAging::ColorAt(float age) const {
  return Along(color, age, Color::White()) * Color::White().WithAlpha(Along(alpha, age, 1.f));
}

void ParticleAging::VisitFields(FieldVisitor& field) {
  field("size", size);
  field("spin", spin);
  field("alpha", alpha);
  field("color", color);
}

}  // namespace zambro
