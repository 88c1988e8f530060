/*
 * Turns the written keys of a clip into curves and samples them. Once the fields are read, each
 * track checks its keys, makes one curve for each column of values and drops the keys. Sampling
 * and the end time both rely on those curves, so Prepare has to come first.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/serial/fields.h"

namespace zambro {
namespace {

bool TakesValues(ClipProperty property, size_t count) {
  switch (property) {
    case ClipProperty::Position: return count == 2 || count == 3;
    case ClipProperty::Scale: return count >= 1 && count <= 3;
    case ClipProperty::Rotation: return count == 1 || count == 3;
    case ClipProperty::Color: return count == 3 || count == 4;
    default: return count == 1;
  }
}

}  // namespace

Vec4 ClipTrack::Sample(float time, Vec4 present) const {
  for (size_t i = 0; i < mCurves.size(); ++i) present[static_cast<int>(i)] = ValueAt(mCurves[i], time);
  // A single scale value serves for every axis, and a single rotation value turns about z: 90
  // becomes (0, 0, 90, 0).
  if (mCurves.size() == 1 && mProperty == ClipProperty::Scale) return Vec4(present.x);
  if (mCurves.size() == 1 && mProperty == ClipProperty::Rotation) return {0.f, 0.f, present.x, 0.f};
  return present;
}

float ClipTrack::ValueAt(const Curve& curve, float time) const {
  const std::vector<Keyframe>& keys = curve.Keys();
  // The first key later than the time, so the two keys around it never share a time and the
  // division below is never by zero. With keys at 1 and 3, time 2 gives the ease 0.5.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (to == keys.begin() || to == keys.end()) return curve.Evaluate(time);
  const Keyframe& from = *(to - 1);
  if (mProperty == ClipProperty::Active) return from.value;
  if (!mEase) return curve.Evaluate(time);
  return Lerp(from.value, to->value, ApplyEase(*mEase, (time - from.time) / (to->time - from.time)));
}

void ClipTrack::VisitFields(FieldVisitor& field) {
  field("path", mPath);
  field("property", mProperty);
  field("ease", mEase);
  field("keys", mKeys);
}

void ClipTrack::Prepare() {
  CheckKeys();
  for (size_t column = 1; column < mKeys.front().size(); ++column) {
    std::vector<Vec2> points;
    for (const std::vector<float>& key : mKeys) points.emplace_back(key.front(), key[column]);
    mCurves.push_back(Curve::Smooth(points));
  }
  mKeys.clear();
}

void ClipTrack::CheckKeys() const {
  const auto fail = [this](std::string_view problem) {
    throw DataError(fmt::format("{} of '{}': {}", EnumName(mProperty), mPath, problem));
  };
  if (mKeys.empty()) fail("there are no keys");
  // Starting from 0 also refuses a negative first time. Equal times pass.
  float time = 0.f;
  for (const std::vector<float>& key : mKeys) {
    if (key.size() != mKeys.front().size() || !TakesValues(mProperty, key.size() - 1)) {
      fail("a key has the wrong number of values");
    }
    if (key.front() < time) fail("the keys are not in order of time");
    time = key.front();
  }
}

void AnimationClip::VisitFields(FieldVisitor& field) {
  field("mLength", mLength);
  field("mLoop", mLoop);
  field("mTracks", mTracks);
}

void AnimationClip::OnFieldsRead() {
  for (ClipTrack& track : mTracks) {
    track.Prepare();
    // The written length is only ever raised: 1 becomes 2.5 when a track ends at 2.5, while 3
    // stays 3.
    mLength = std::max(mLength, track.EndTime());
  }
}

}  // namespace zambro
