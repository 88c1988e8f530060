/*
 * Drives a line's material over time, once OnCreate has found a line whose material has the sheet
 * properties; otherwise mLineRenderer stays null and the rest does nothing to the line. In each
 * frame the points are rebuilt if an endpoint or the segment count changed, and then the sheet is
 * stepped or the texture shifted. Both write to the line's own material.
 */
#include "board_view/effects/line_particle.h"

#include <algorithm>

#include "core/app/game_global.h"
#include "core/logging/log.h"
#include "platform/device/clock.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

bool IsSpriteSheet(const Material& material) {
  return material.HasProperty(Material::kSheetColumns) && material.HasProperty(Material::kSheetRows) &&
         material.HasProperty(Material::kSheetIndex);
}

}  // namespace

void RFX4_LineBBParticle::OnCreate() {
  const Ref<LineRenderer> line = GetComponent<LineRenderer>();
  if (!line) return;
  line->SetUseWorldSpace(true);
  const AssetPtr<Material> material = line->OwnMaterial();
  if (!material) return;
  if (!IsSpriteSheet(*material)) {
    FWDebugUtil::LogError("[LineBBParticle]检测到非法Shader!GameObject路径: {0}|材质: {1}",
                          GameGlobal::GetGameObjectPath(Owner()), material->Name());
    return;
  }
  // Set only after the checks, as other methods take it for proof of a usable sheet, and before
  // ShowFrame, which uses it unchecked.
  mLineRenderer = line;
  mFrameMaxIndex = material->GetInt(Material::kSheetColumns) * material->GetInt(Material::kSheetRows) - 1;
  ShowFrame(0);
}

void RFX4_LineBBParticle::OnEnable() {
  if (mLineRenderer && mUVAnimType == UVAnimation::SeqAnim) AdvanceFrame();
}

void RFX4_LineBBParticle::OnFrame() {
  if (!mLineRenderer) return;
  if (mStartPos != mLastStartPos || mEndPos != mLastEndPos || mSegment != mLastSegment) BuildLine();
  if (mUVAnimType == UVAnimation::SeqAnim) AdvanceFrame();
  if (mUVAnimType == UVAnimation::Roll) Scroll();
}

void RFX4_LineBBParticle::BuildLine() {
  // At least one segment, so the division below never meets zero. Two segments give three points,
  // at 0, 0.5 and 1 of the way.
  const int segments = std::max(mSegment, 1);
  GetTransform().SetPosition(Lerp(mStartPos, mEndPos, 0.5f));
  mLineRenderer->SetPointCount(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    mLineRenderer->SetPoint(i,
                            Lerp(mStartPos, mEndPos, static_cast<float>(i) / static_cast<float>(segments)));
  }
  mLastStartPos = mStartPos;
  mLastEndPos = mEndPos;
  // Keeps the unclamped value: storing 1 for a 0 would look like a change in every frame.
  mLastSegment = mSegment;
}

void RFX4_LineBBParticle::AdvanceFrame() {
  if (clocks::RealTimeSinceStart() >= mNextTime) ShowFrame(NextIndex());
}

int RFX4_LineBBParticle::NextIndex() {
  if (mFrameMaxIndex <= 0) return 0;
  if (mLoopType == LoopType::Once) return std::min(mCurIndex + 1, mFrameMaxIndex);
  if (mLoopType == LoopType::Loop) return mCurIndex < mFrameMaxIndex ? mCurIndex + 1 : 0;
  // PingPong turns at an end before it steps: with a last index of 2 it shows 0, 1, 2, 1, 0, 1.
  if (mCurIndex >= mFrameMaxIndex) mDirection = -1;
  if (mCurIndex <= 0) mDirection = 1;
  return mCurIndex + mDirection;
}

void RFX4_LineBBParticle::ShowFrame(int index) {
  mCurIndex = index;
  // Counts from now, so a long stall advances one frame and is not caught up.
  mNextTime = clocks::RealTimeSinceStart() + mInterval;
  mLineRenderer->OwnMaterial()->SetInt(Material::kSheetIndex, index);
}

void RFX4_LineBBParticle::Scroll() {
  mRollOffset += rollSpeed * mRollSign * clocks::DeltaTime();
  for (int axis = 0; axis < Vec2::length(); ++axis) {
    float& offset = mRollOffset[axis];
    if (mLoopType != LoopType::PingPong) {
      if (offset >= 1.f) offset = mLoopType == LoopType::Once ? 1.f : 0.f;
    } else if (offset != Clamp01(offset)) {
      // A step to 1.03 is set back to 1 and turns this axis alone. Left outside, it could turn
      // again in the next frame.
      offset = Clamp01(offset);
      mRollSign[axis] = -mRollSign[axis];
    }
  }
  mLineRenderer->OwnMaterial()->SetTextureOffset(mRollOffset);
}

void RFX4_LineBBParticle::Roll0() {
  mRollOffset = Vec2(0.f);
  mRollSign = Vec2(1.f);
}

void RFX4_LineBBParticle::Clear() {
  Roll0();
  // Zeroed together, so that the endpoints show no change and do not make OnFrame build a line at
  // the origin.
  mStartPos = mEndPos = mLastStartPos = mLastEndPos = Vec3(0.f);
  if (mLineRenderer) mLineRenderer->SetPointCount(0);
}

void RFX4_LineBBParticle::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mUVAnimType", mUVAnimType);
  field("mLoopType", mLoopType);
  field("rollSpeed", rollSpeed);
  field("mInterval", mInterval);
}

}  // namespace zambro
