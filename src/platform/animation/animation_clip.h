// Keyframes for an object and those below it. docs/templates.md tells how a clip is written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/clip_property.h"
#include "platform/animation/curve.h"
#include "platform/assets/asset.h"
#include "platform/tween/ease.h"

namespace zambro {

// One property of one object over time.
class ClipTrack {
 public:
  // From the animator's own object.
  const std::string& Path() const { return mPath; }
  ClipProperty Property() const { return mProperty; }
  float EndTime() const { return mCurves.front().Keys().back().time; }

  // What the keys leave out, such as a position's z, is taken from `present`.
  Vec4 Sample(float time, Vec4 present) const;

  void VisitFields(FieldVisitor& field);
  // Makes the curves. Throws DataError for keys that do not suit the property.
  void Prepare();

 private:
  void CheckKeys() const;
  float ValueAt(const Curve& curve, float time) const;

  std::string mPath;
  ClipProperty mProperty = ClipProperty::Position;
  std::optional<Ease> mEase;
  std::vector<std::vector<float>> mKeys;  // Each a time and its values. Only until the curves are made.
  std::vector<Curve> mCurves;
};

class AnimationClip final : public Asset {
  ZAMBRO_TYPE(AnimationClip, Asset)

 public:
  // In seconds.
  float Length() const { return mLength; }
  bool IsLooping() const { return mLoop; }
  std::span<const ClipTrack> Tracks() const { return mTracks; }

  void VisitFields(FieldVisitor& field) override;
  void OnFieldsRead() override;

 private:
  float mLength = 0.f;
  bool mLoop = false;
  std::vector<ClipTrack> mTracks;
};

}  // namespace zambro
