/*
 * Runs a particle system's life from frame to frame. StartEmitting resets the clock, and OnAnimate
 * then moves the living particles and emits new ones. Emit adds up what distance, rate and bursts
 * ask for in mOwed, makes the whole particles and carries the fraction over. AdvanceEmission keeps
 * the clock and ends the emission after one round unless the system loops. Depending on
 * mWorldSpace, particles are kept in world or object coordinates, which motion, creation and
 * drawing must all agree on.
 */
#include "platform/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/effect_random.h"
#include "platform/device/clock.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

// In seconds. A looping system with a duration of 0 would otherwise never leave the loop in
// AdvanceEmission.
constexpr float kShortestRound = 0.01f;
constexpr Vec3 kDown{0.f, -1.f, 0.f};

float Within(Vec2 range) { return EffectRandom().Range(range.x, range.y); }

}  // namespace

void ParticleSystem::Play() {
  Owner().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) { system.StartEmitting(); });
}

void ParticleSystem::Stop() {
  // Only the flag changes, so OnAnimate goes on moving the particles until they expire.
  Owner().ForEachComponentInChildren<ParticleSystem>(
      [](ParticleSystem& system) { system.mIsEmitting = false; });
}

void ParticleSystem::Clear() {
  Owner().ForEachComponentInChildren<ParticleSystem>(
      [](ParticleSystem& system) { system.mParticles.clear(); });
}

void ParticleSystem::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mDuration", mDuration);
  field("mDelay", mDelay);
  field("mLoop", mLoop);
  field("mPlayOnEnable", mPlayOnEnable);
  field("mWorldSpace", mWorldSpace);
  field("mMaxParticles", mMaxParticles);
  field("mRate", mRate);
  field("mRateOverDistance", mRateOverDistance);
  field("mBursts", mBursts);
  field("mShape", mShape);
  field("mStart", mStart);
  field("mOverLife", mOverLife);
  field("mGravity", mGravity);
  field("mDrag", mDrag);
  field("mSprites", mSprites);
  field("mMesh", mMesh);
  field("mAlignToMotion", mAlignToMotion);
  field("mStretch", mStretch);
}

void ParticleSystem::OnEnable() {
  if (mPlayOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
  mIsEmitting = false;
  mParticles.clear();
}

void ParticleSystem::OnAnimate() {
  // Moving comes first, so that expired particles make room under the limit and new ones are not
  // moved in the frame that makes them.
  if (!mParticles.empty()) MoveParticles(clocks::DeltaTime());
  if (mIsEmitting) Emit(clocks::DeltaTime());
}

void ParticleSystem::StartEmitting() {
  // A system that is already emitting keeps its clock and its fraction.
  if (std::exchange(mIsEmitting, true)) return;
  mTime = -std::max(mDelay, 0.f);
  mOwed = 0.f;
  mLastPosition.reset();
}

// How long one of the object's own units is in the world.
float ParticleSystem::UnitLength() const { return glm::length(Vec3(GetTransform().LocalToWorld()[0])); }

void ParticleSystem::MoveParticles(float seconds) {
  // Gravity pulls down in the world in both cases. World particles need it scaled by the object's
  // unit; object particles need the direction turned into the object's axes.
  const Vec3 down = mWorldSpace ? kDown * UnitLength() : GetTransform().InverseTransformDirection(kDown);
  // An exponential makes the drag independent of the frame rate: two steps of half a second slow
  // as much as one of a second.
  const float slowing = std::exp(-mDrag * seconds);
  for (Particle& particle : mParticles) {
    particle.velocity = (particle.velocity + down * mGravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * mOverLife.SpinAt(particle.age / particle.life) * seconds;
    particle.age += seconds;
  }
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Returns how many particles the rate and the bursts ask for in that time.
float ParticleSystem::AdvanceEmission(float seconds) {
  const float duration = std::max(mDuration, kShortestRound);
  float due = 0.f;
  // Each pass covers one round or the rest of it. With duration 1, rate 10, mTime 0.9 and a step
  // of 0.3, a looping system gets 1 from the old round and 2 from the new one, and mTime ends at
  // 0.2.
  for (float end = mTime + seconds; mIsEmitting; end -= duration) {
    const float until = std::min(end, duration);
    const bool endsRound = end >= duration;
    // The inner max leaves the delay out, when mTime is negative.
    due += mRate * std::max(until - std::max(mTime, 0.f), 0.f);
    for (const ParticleBurst& burst : mBursts) {
      // The start counts and the end does not, so a burst on the border of two steps fires once.
      // The step that ends a round also fires bursts timed at or after its end.
      if (burst.time >= mTime && (burst.time < until || endsRound)) due += static_cast<float>(burst.count);
    }
    mTime = endsRound ? 0.f : until;
    if (!endsRound) break;
    mIsEmitting = mLoop;
  }
  return due;
}

void ParticleSystem::Emit(float seconds) {
  const Vec3 position = GetTransform().Position();
  const Vec3 travel = position - mLastPosition.value_or(position);
  // Updated during the delay as well, so that distance travelled then is not charged later.
  mLastPosition = position;
  if (mTime >= 0.f && UnitLength() > 0.f) mOwed += mRateOverDistance * glm::length(travel) / UnitLength();

  mOwed += AdvanceEmission(seconds);
  const int due = FloorToInt(mOwed);
  // Whole particles leave the account even if the limit below refuses them; they are not made up
  // for later.
  mOwed -= std::floor(mOwed);
  const int count = std::min(due, mMaxParticles - static_cast<int>(mParticles.size()));
  for (int i = 0; i < count; ++i) {
    Particle particle = NewParticle();
    // Spread over the way just travelled, a fast trail has no gaps.
    if (mWorldSpace)
      particle.position -= travel * (static_cast<float>(count - 1 - i) / static_cast<float>(count));
    // Age is divided by life when moving and drawing, so a particle without life must not get in.
    if (particle.life > 0.f) mParticles.push_back(particle);
  }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
  RandomGenerator& random = EffectRandom();
  const ParticleShape::Departure departure = mShape.Pick(random);
  Particle particle{.position = departure.position,
                    .velocity = departure.direction * Within(mStart.speed),
                    .size = Within(mStart.size),
                    .rotation = Within(mStart.rotation),
                    .spin = Within(mStart.spin),
                    .life = Within(mStart.life),
                    .variant = random.NextBits()};
  if (!mStart.colors.empty()) particle.color = mStart.colors[random.NextBits() % mStart.colors.size()];
  if (mWorldSpace) {
    particle.position = GetTransform().TransformPoint(particle.position);
    // The 0 as fourth component keeps the object's position out of the velocity, while its
    // rotation and scale apply.
    particle.velocity = GetTransform().LocalToWorld() * Vec4(particle.velocity, 0.f);
    particle.size *= UnitLength();
  }
  return particle;
}

}  // namespace zambro
