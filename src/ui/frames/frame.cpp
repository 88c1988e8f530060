/*
 * Ties a script-driven screen to its draw-order record and moves it in depth to show or hide it.
 * The record is taken on creation and handed back by DOFadeInDestroy.
 */
#include "ui/frames/frame.h"

#include <utility>

#include "core/zq/gameware.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/widget_root.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/ui_module.h"

namespace zambro {
namespace {

constexpr int kHeightWithoutRoot = 640;

float FarClip() {
  const Ref<Camera> camera = M5UI2DParent::NGUICamera ? M5UI2DParent::NGUICamera->GetCamera() : nullptr;
  return camera ? camera->FarClip() : Camera::kDefaultFarClip;
}

}  // namespace

void LuaCSFrame::OnCreate() {
  Init();
  // The record is in place before the load function runs, since SetFrameStrata and SetFrameLevel
  // do nothing without it.
  mStrata = FrameStrataInt::GetStrata();
  mStrata->Init(Owner());
  CallOnLoadFunction();
}

void LuaCSFrame::OnInstanceReleasing() { LuaToNGUI::Unref(LuaToAddonMgr::m_L, Name(), m_ref_self); }

int32_t LuaCSFrame::GetFrameStrata() const {
  return mStrata ? mStrata->frameStrata() : static_cast<int32_t>(NGUIFrameStrata::BACKGROUND);
}

void LuaCSFrame::SetFrameStrata(int32_t strata) {
  if (mStrata) mStrata->SetFrameStrata(strata);
}

void LuaCSFrame::SetFrameLevel(int32_t level) {
  if (mStrata) mStrata->SetFrameLevel(level);
}

void LuaCSFrame::DOFadeInDestroy() {
  // The move leaves mStrata empty, so a second call does nothing.
  if (mStrata) FrameStrataInt::PutStrata(std::move(mStrata));
}

void LuaCSFrame::BringToFront(float depth) {
  BeDepthTweening(depth);
  mDepthInBackground = false;
  FadeOutTime = kNeverHidden;
}

void LuaCSFrame::BringToBack() {
  // One unit past the far distance is enough to drop out of view.
  BeDepthTweening(FarClip() + 1.f);
  mDepthInBackground = true;
  FadeOutTime = zq_gameware::GetCurTime();
}

void LuaCSFrame::BeDepthTweening(float depth) {
  const Ref<WidgetRoot> root = M5UI2DParent::GetNGUIRoot();
  const auto height = static_cast<float>(root ? root->ActiveHeight() : kHeightWithoutRoot);
  // Converts world units to the root's local units: at a height of 640, a depth of 11 becomes
  // 3520.
  GetTransform().SetLocalPosition({0.f, 0.f, height * depth * 0.5f});
}

}  // namespace zambro
