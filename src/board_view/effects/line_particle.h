// Animates the material of the line on its object: it scrolls the texture, or plays a sprite sheet.
#pragma once

#include <cstdint>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

class LineRenderer;

// It does nothing without a line whose material is a sprite sheet.
class RFX4_LineBBParticle final : public Component {
  ZAMBRO_TYPE(RFX4_LineBBParticle, Component)

 public:
  enum class UVAnimation : uint8_t { None, Roll, SeqAnim };
  enum class LoopType : uint8_t { Once, PingPong, Loop };

  // Starts the scrolling over.
  void Roll0();
  // The same, and removes the line's points.
  void Clear();

  void VisitFields(FieldVisitor& field) override;

  // In the world. The line keeps its own points until one of these changes.
  Vec3 mStartPos{0.f};
  Vec3 mEndPos{0.f};
  int mSegment = 2;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { Clear(); }

  void BuildLine();
  void AdvanceFrame();
  int NextIndex();
  void ShowFrame(int index);
  void Scroll();

  UVAnimation mUVAnimType = UVAnimation::None;
  LoopType mLoopType = LoopType::Once;
  Vec2 rollSpeed{0.f};
  float mInterval = 0.5f;

  Ref<LineRenderer> mLineRenderer;
  int mFrameMaxIndex = 0;
  int mCurIndex = 0;
  int mDirection = 1;
  float mNextTime = 0.f;
  Vec2 mRollOffset{0.f};
  Vec2 mRollSign{1.f};
  Vec3 mLastStartPos{0.f};
  Vec3 mLastEndPos{0.f};
  int mLastSegment = 2;
};
ZAMBRO_ENUM_NAMES(RFX4_LineBBParticle::UVAnimation, None, Roll, SeqAnim)
ZAMBRO_ENUM_NAMES(RFX4_LineBBParticle::LoopType, Once, PingPong, Loop)

}  // namespace zambro
