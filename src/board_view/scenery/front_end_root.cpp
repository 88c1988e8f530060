/*
 * Lends the scene's root object, as canvas, and its event camera to the frame registry, and
 * withdraws them when the root goes. Creation also takes over the configuration meant for this
 * scene; under the first-start one, Init begins a routine that loads the backstage template and
 * raises its frame. What is shared lives in statics, so one root counts at a time.
 */
#include "board_view/scenery/front_end_root.h"

#include "core/logging/log.h"
#include "platform/assets/object_template.h"
#include "platform/render/camera.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/widget_root.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "ui/frames/frame.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

// What is lower on the screen is drawn over what is higher.
const Vec3 kSortAxis{0.f, -1.f, 0.f};

}  // namespace

void GlueScreen::OnCreate() {
  STrans = GetTransform();
  M5UI2DParent::Clear();
  M5UI2DParent::ParentCanvas = Owner();
  if (const Ref<WidgetRoot> root = GetComponent<WidgetRoot>()) M5UI2DParent::AdaptNGUIPortrait(*root);

  const Ref<EventCamera> eventCamera = Owner().GetComponentInChildren<EventCamera>();
  if (const Ref<Camera> camera = eventCamera ? eventCamera->GetCamera() : nullptr) {
    camera->SetSortAxis(kSortAxis);
    FWDebugUtil::Log("camera.aspect, {0}", camera->Aspect());
  }
  M5UI2DParent::NGUICamera = eventCamera;

  // Must come before Init, which decides by glue_conf.
  glue_conf = glue_conf_s;
  Init();
}

void GlueScreen::OnDestroy() {
  // Clearing the statics here would take the canvas and camera from the newer root.
  if (STrans != Ref(&GetTransform())) return;  // A newer root has taken over.
  glue_conf = k_0;
  STrans = nullptr;
  M5UI2DParent::NGUICamera = nullptr;
  M5UI2DParent::ParentCanvas = nullptr;
  M5UI2DParent::Clear();
}

void GlueScreen::Init() {
  if (glue_conf == k_acct_app1st) GlueScreenToACCOUNT();
}

Routine GlueScreen::GlueScreenStartGame() {
  const AssetPtr<ObjectTemplate> backstage = PkgBundleMgr::Load<ObjectTemplate>(GxPREFAB);
  // A failed load ends the routine quietly, with no frame and no event.
  if (!backstage) co_return;
  co_yield NextFrame{};

  const Ref<LuaCSFrame> frame = M5UI2DParent::GetOrCreateFrame("Backstage.glue", backstage->Root());
  frame->SetFrameStrata(static_cast<int32_t>(NGUIFrameStrata::BACKGROUND));
  frame->BringToFront(0.f);
  // Checked again because GlueScreenToACCOUNT also gets here under other configurations. The event
  // follows the frame's creation, so the frame exists when it is sent.
  if (glue_conf == k_acct_app1st) M5UI2DParent::CallOnEvent("SCENE_ACCOUNT_LOGIN");
}

}  // namespace zambro
