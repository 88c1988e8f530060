/*
 * Moves scene properties by a clip and blends from one clip to the next. Follow notes where each
 * property stands and which track moves it now; Show then writes first the properties on their way
 * back to rest and after them those that have a track. Reset returns whatever is still driven to
 * its rest value.
 */
#include "platform/animation/pose.h"

#include <algorithm>
#include <utility>

#include "platform/animation/animation_clip.h"
#include "platform/scene/scene_object.h"

namespace zambro {

void Pose::Follow(SceneObject& root, AssetPtr<AnimationClip> clip, Others others) {
  std::erase_if(mParts, [](const Part& part) { return !part.bound.target; });
  for (Part& part : mParts) {
    part.from = part.bound.Get();
    // While nothing drove the property, others were free to change it, so its present value
    // becomes the one to return to.
    if (!part.isDriven) part.rest = part.from;
    // The old tracks belong to the clip that is replaced below.
    part.track = nullptr;
    part.isDriven = part.isDriven && others == Others::ReturnToRest;
  }

  mClip = std::move(clip);
  if (!mClip) return;
  for (const ClipTrack& track : mClip->Tracks()) {
    const Ref<SceneObject> object = root.Find(track.Path());
    const auto bound = object ? BoundProperty::Find(*object, track.Property()) : std::nullopt;
    if (!bound) continue;
    Part& part = PartFor(track.Property(), *bound);
    part.track = &track;
    part.isDriven = true;
  }
}

// Switching an object on runs its components, which may change the clip: hence the indices and copies.
void Pose::Show(float time, float weight) {
  for (size_t i = 0; i < mParts.size(); ++i) {
    if (!mParts[i].isDriven || mParts[i].track != nullptr) continue;
    // At full weight the write below is the last one: the property is back at rest and later calls
    // pass it by.
    mParts[i].isDriven = weight < 1.f;
    Write(mParts[i], mParts[i].rest, weight);
  }
  for (size_t i = 0; i < mParts.size(); ++i) {
    const Part& part = mParts[i];
    if (part.track != nullptr && part.bound.target)
      Write(part, part.track->Sample(time, part.bound.Get()), weight);
  }
}

void Pose::Reset() {
  mClip = nullptr;
  for (const Part& part : std::exchange(mParts, {})) {
    if (part.isDriven) Write(part, part.rest, 1.f);
  }
}

Pose::Part& Pose::PartFor(ClipProperty property, const BoundProperty& bound) {
  const auto found = std::ranges::find_if(mParts, [&](const Part& part) {
    return part.property == property && part.bound.target == bound.target;
  });
  if (found != mParts.end()) return *found;
  return mParts.emplace_back(Part{property, bound, bound.Get(), bound.Get()});
}

void Pose::Write(Part part, Vec4 value, float weight) {
  if (!part.bound.target) return;
  // On and off have nothing between them, so Active takes its new value at once, whatever the
  // weight.
  if (weight >= 1.f || part.property == ClipProperty::Active) return part.bound.Set(value);

  constexpr float kFullTurn = 360.f;
  Vec4 way = value - part.from;
  // Turns the shorter way round: from 350 to 10 the way is -340, which rounds to -1 turn and
  // becomes 20.
  if (part.property == ClipProperty::Rotation) way -= glm::round(way / kFullTurn) * kFullTurn;
  part.bound.Set(part.from + way * weight);
}

}  // namespace zambro
