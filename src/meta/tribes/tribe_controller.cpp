/*
 * Runs one tribe on screen, from its spawn to its return to the pool. Spawn takes the template
 * from the pool, looks up the tribe's component and hands it the progress; Prepare then sets the
 * scroll limits, lets TribeCtrlHelper lay out the buildings and connects the clicks. SetUp gathers
 * the holders and highest levels once, and the methods that read those call it first, so they also
 * work before OnCreate. Dragging calls back into Clamp, which relies on the size and corners that
 * PrepareScroll stored.
 */
#include "meta/tribes/tribe_controller.h"

#include <ranges>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/widget.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "ui/fitting/camera_sizer.h"
#include "ui/fitting/scale_controllers.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/tag_components.h"
#include "ui/scroll/scroll_objects.h"

namespace zambro {

Ref<TribeCtrlBase> TribeCtrl::Spawn(Ref<SceneObject> parent, const TypeInfo& type, const TribeMember& member,
                                    const TribeProgress& progress) {
  const Ref<SceneObject> instance = PrefabPoolExtensions::SpawnGameObject(parent, member.file);
  if (!instance) return nullptr;
  const Ref<TribeCtrl> tribe = Cast<TribeCtrl>(instance->GetComponent(type));
  if (!tribe) {
    // An instance without the expected component goes back to the pool, since the caller gets null
    // and could not return it.
    PrefabPoolExtensions::EffectCache(instance);
    return nullptr;
  }
  tribe->Prepare(progress);
  return tribe;
}

void TribeCtrl::OnCreate() { SetUp(); }

// A tribe spawned under a hidden parent is laid out before it is created.
void TribeCtrl::SetUp() {
  // The flag is set before the work starts, so a second call returns at once, whichever of
  // OnCreate and Prepare comes first.
  if (std::exchange(mIsSetUp, true)) return;
  mScrollView = Owner().Find("ScrollView");
  mScrollCtrl = mScrollView ? mScrollView->Find("ScrollObject") : nullptr;
  mWideTribeCtrl = mScrollCtrl ? mScrollCtrl->GetComponent<WideTribeController>() : nullptr;
  // Without a scroll object the map stays empty and each building is logged as having no holder.
  TribeCtrlHelper::BuildsListPrepare(mScrollCtrl, mMember.buildings, mBuildCtrlsDic);
  TribeCtrlHelper::BuildsMaxLvProperties(mMember.tribeId, mBuildMaxLvDic);
}

void TribeCtrl::Prepare(const TribeProgress& BuildArgs) {
  SetUp();
  PrepareScroll();
  TribeCtrlHelper::BuildSpritePrepare(mScrollCtrl, BuildArgs, mMember.buildings);
  for (const auto& holder : mBuildCtrlsDic | std::views::values) {
    if (holder) {
      EventListener::Of(*holder).mOnClick = {
          this, [](Ref<SceneObject> clicked) { TribeCtrlHelper::Event_OnTribeUpgrade(clicked); }};
    }
  }
}

void TribeCtrl::PrepareScroll() {
  if (!mScrollCtrl) return;
  if (const Ref<Z3OVScrollObjects> list = mScrollCtrl->GetComponent<Z3OVScrollObjects>()) {
    list->Init();
    list->onDragWithinBounds = {this, [this] { Clamp(); }};
  }

  const Ref<SceneObject> background = mScrollCtrl->Find("BG");
  // The background's own size counts first, then the design size. With neither, BGSize keeps its
  // earlier value, at first 1 by 1.
  if (const Ref<Widget> widget = background ? background->GetComponent<Widget>() : nullptr) {
    BGSize = Vec2(widget->Width(), widget->Height());
  } else if (CameraSizer::main) {
    BGSize = Vec2(CameraSizer::main->mDesignWidth, CameraSizer::main->mDesignHeight);
  }

  const Ref<Camera> camera = M5UI2DParent::NGUICamera ? M5UI2DParent::NGUICamera->GetCamera() : nullptr;
  if (!camera) return;
  const Vec3 scale = M5UI2DParent::GetCanvasScale();
  // World points become UI units by dividing by the canvas scale: a world x of 1.8 at scale 0.005
  // is 360. Without a camera the corners keep their earlier values, at first 0.
  mCornerLower = TribeCtrlHelper::DividePoint(camera->ScreenToWorldPoint(Vec3(0.f)), scale);
  mCornerTop = TribeCtrlHelper::DividePoint(camera->ScreenToWorldPoint(Vec3(screen::Size(), 0.f)), scale);
}

void TribeCtrl::Clamp() {
  if (!mScrollCtrl) return;
  Vec2 half = BGSize * 0.5f;
  // The scale is read at each drag, so the limits follow its current value.
  if (mWideTribeCtrl) half *= mWideTribeCtrl->CurrentScale();
  // With corners at -360 and 360 and a background 1000 wide, half is 500, so x may run from 360 -
  // 500 = -140 to -360 + 500 = 140. Beyond that an edge of the background would come into view.
  TribeCtrlHelper::CorrectAndPosition(mScrollCtrl->GetTransform(), {mCornerTop.x - half.x, mCornerTop.y},
                                      {mCornerLower.x + half.x, mCornerLower.y});
}

void TribeCtrl::GetIDsList(SharedList<int32_t>& IDs) {
  SetUp();
  IDs.Clear();
  // Walks the member's list, which sets the order. A building without a holder is left out, so the
  // result can be shorter than that list and its indexes need not match.
  for (const int32_t building : mMember.buildings) {
    const auto holder = mBuildCtrlsDic.find(building);
    if (holder != mBuildCtrlsDic.end() && holder->second)
      IDs.Add(BuildIdComponent::CheckArg(holder->second)->IdUpgrade);
  }
}

int32_t TribeCtrl::GetBuildMaxLv(int32_t BuildId) {
  SetUp();
  return mBuildMaxLvDic.Of(tribe_ids::BuildingOf(BuildId));
}

void TribeCtrl::BuildUpgrade(int32_t IdUpgrade) {
  SetUp();
  // The map is keyed by building id, so 110103 is looked up as 110100. A building without a holder
  // is passed on as null.
  const auto holder = mBuildCtrlsDic.find(tribe_ids::BuildingOf(IdUpgrade));
  TribeCtrlHelper::BuildUpdgrade(mScrollCtrl, holder != mBuildCtrlsDic.end() ? holder->second : nullptr,
                                 IdUpgrade);
}

void TribeCtrl::CacheNode() {
  // The upgrades are stopped first, because they animate holders of objects that are about to be
  // handed back. Effects and bubbles go back one by one before the root, or they would leave the
  // scene as part of the template.
  TribeCtrlHelper::CacheUpgradeTask();
  TribeCtrlHelper::CacheEffect(mScrollCtrl);
  TribeCtrlHelper::CacheBonusCtrl(mScrollCtrl);
  PrefabPoolExtensions::EffectCache(&Owner());
}

}  // namespace zambro
