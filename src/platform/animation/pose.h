// The properties that an animator has moved, what they were before, and the clip that moves them now.
#pragma once

#include <vector>

#include "platform/animation/clip_property.h"
#include "platform/assets/asset.h"

namespace zambro {

class AnimationClip;
class ClipTrack;

class Pose {
 public:
  // What becomes of properties that earlier clips moved and the new one does not.
  enum class Others { ReturnToRest, Stay };

  // The clip may be null. Tracks whose object or component is missing are left out.
  void Follow(SceneObject& root, AssetPtr<AnimationClip> clip, Others others);
  // A `weight` below 1 mixes in the pose that Follow found.
  void Show(float time, float weight);
  // Puts everything back and forgets it.
  void Reset();

 private:
  struct Part {
    ClipProperty property;
    BoundProperty bound;
    Vec4 rest{};
    Vec4 from{};
    const ClipTrack* track = nullptr;
    bool isDriven = false;
  };

  Part& PartFor(ClipProperty property, const BoundProperty& bound);
  static void Write(Part part, Vec4 value, float weight);

  AssetPtr<AnimationClip> mClip;  // Keeps the tracks alive.
  std::vector<Part> mParts;
};

}  // namespace zambro
