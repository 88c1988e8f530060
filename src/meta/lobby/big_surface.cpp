/*
 * Gives a pager slot the view for its current item and connects the view's parts. OnPrepare swaps
 * the view through the prefab pool when the item changes, and SetUpView picks the set-up method
 * for the new kind. That method looks parts up by their paths, keeps them in members and gives the
 * buttons their clicks, most of which post an event to the scripts. Those members are valid only
 * as long as the view is, so ForgetView drops them together with it.
 */
#include "meta/lobby/big_surface.h"

#include <array>
#include <string_view>

#include "board_view/scenery/mage.h"
#include "board_view/scenery/stage_scenery.h"
#include "core/app/game_resident.h"
#include "meta/lobby/module_mediator.h"
#include "meta/shop/store_manager.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/scroll_settings.h"

namespace zambro {
namespace {

// The order is that of BigSur_Shop, BigSur_Char and BigSur_Tribe, because the item's index both
// picks the template here and becomes the kind that SetUpView switches on.
constexpr std::array<std::string_view, 3> kViewTemplates{"addons/plumos/0Shop", "addons/plumos/1Char",
                                                         "addons/plumos/2Tribe"};
constexpr int32_t kSceneryBackground = 1;

// Lets a null label through, so that a lookup can be wrapped directly even when it finds nothing.
Ref<Label> Outlined(Ref<Label> label) {
  if (label) label->SetMaterial(GameResident::OUTLINE8BLACK);
  return label;
}

// Clicks that only tell the scripts.
void PostOnClick(const Ref<SceneObject>& button, BigSurface& surface, std::string_view eventName) {
  if (!button) return;
  // The handler keeps only a view of the event's name, so the name must outlive the button's use;
  // the callers pass literals.
  EventListener::Of(*button).mOnClick = {
      surface, [eventName](Ref<SceneObject>) { M5UI2DParent::CallOnEvent(eventName); }};
}

}  // namespace

// The sea of neighbouring pages is mirrored, so that their edges meet.
void BigSurface::OnPrepare() {
  Base::OnPrepare();
  // The sea hangs on the slot and not on the pooled view, so it is set at each prepare: items 0
  // and 2 are mirrored, item 1 is not.
  if (const Ref<SpriteWidget> sea = M5UIPrefs::FindCallSprite(Owner(), "BGControl/CG-Sea/Fill")) {
    sea->SetFlip(index % 2 == 0 ? SpriteFlip::Horizontal : SpriteFlip::None);
  }
  // A slot prepared again for the same item keeps its view and its wiring. For another item the
  // view is recycled first, because ForgetView clears the reference to it.
  if (mView && mBigSurView != index) {
    PrefabPoolExtensions::GreenRecycle(mView);
    ForgetView();
  }
  if (mView) return;
  // The kind is noted before the range check, so for an index such as 3 ViewKind gives 3 while
  // View is null. If the template could not be spawned, the next prepare tries again.
  mBigSurView = index;
  if (index < 0 || index >= std::ssize(kViewTemplates)) return;
  mView = PrefabPoolExtensions::SpawnGameObject(Owner(), kViewTemplates[index]);
  if (mView) SetUpView();
}

// Needs a view in mView. OnPrepare lets only 0 to 2 come this far.
void BigSurface::SetUpView() {
  switch (mBigSurView) {
    case BigSur_Shop: SetUpShop(); break;
    case BigSur_Char: SetUpStage(); break;
    case BigSur_Tribe: SetUpTribeMap(); break;
    default: break;
  }
}

void BigSurface::SetUpShop() {
  if (const Ref<M3SVSettings> settings = M5UIPrefs::FindComponent<M3SVSettings>(mView, "SvSets")) {
    if (settings->TabGrid) {
      // The tab grid's object carries both the scroll list and the store manager, so both are
      // taken from there.
      const SceneObject& grid = settings->TabGrid->Owner();
      mShopScrollCtrl = grid.GetComponent<Z3OVScrollObjects>();
      if (mShopScrollCtrl) mShopScrollCtrl->Init();
      mShopUICtrl = grid.GetComponent<StoreManager>();
    }
  }
  // These get no click here; they are only kept for the lobby's script module to hand out.
  if (const Ref<SceneObject> top = M5UIPrefs::GO_FindCall_X(mView, "DrawControl/TopRight")) {
    mShopGoldItem = top->Find("BUTTON");
    mBlowingItem = top->Find("Blowing");
    mCleanColorItem = top->Find("Ghost");
    mWrenchTextItem = top->Find("Wrench");
  }
}

// Each set-up method fills only the members of its own kind, so a slot that goes from shop to
// tribe map would keep the shop's widgets if they were not cleared here. A new member that points
// into the view belongs in this list. mClickToTribeID stays, as it is the scripts' choice and no
// part of the view.
void BigSurface::ForgetView() {
  mView = nullptr;
  mClickToShop = mClickToLottory = mClickToBonus = mShopGoldItem = nullptr;
  mBlowingItem = mCleanColorItem = mWrenchTextItem = nullptr;
  mStageUICtrl = nullptr;
  mClickToGame = mCharLevel = mClickToSetting = mClickToPrivacy = mClickToFreeAd = nullptr;
  mSabraCtrl = nullptr;
  mRankProgCtrl = nullptr;
  mShopScrollCtrl = nullptr;
  mShopUICtrl = nullptr;
  mClickToTribe = mClickToMap = nullptr;
  mGotoTribeText = mBrickCountText = mTribeTitle = nullptr;
}

// Each corner of the page is looked up by itself, so one that is absent leaves its own members
// null and the others still work.
void BigSurface::SetUpStage() {
  if (const Ref<GlueStageCtrl> scenery = M5UIPrefs::FindComponent<GlueStageCtrl>(mView, "BoardCss")) {
    mStageUICtrl = scenery;
    scenery->UpdateCss(kSceneryBackground);
  }
  if (const Ref<SceneObject> bottom = M5UIPrefs::GO_FindCall_X(mView, "DrawControl/Bottom")) {
    mClickToGame = bottom->Find("StartGame");
    PostOnClick(mClickToGame, *this, "ZAMBRO_STARTGAME");
    mSabraCtrl = M5UIPrefs::FindComponent<SabraMageCtrl>(bottom, "CharGirl");
    Outlined(M5UIPrefs::FindCallText(mClickToGame, "Text"));
  }
  if (const Ref<SceneObject> topLeft = M5UIPrefs::GO_FindCall_X(mView, "DrawControl/TopLeft")) {
    mClickToLottory = topLeft->Find("LUCKYSPIN");
    mClickToBonus = topLeft->Find("BONUS");
    mCharLevel = topLeft->Find("CharLevel");
    // The same object is both the rank bar and a button: it is emptied here, and gets its click
    // below.
    mRankProgCtrl = mCharLevel ? mCharLevel->GetComponent<ProgressBar>() : nullptr;
    if (mRankProgCtrl) mRankProgCtrl->SetValue(0.f);
    PostOnClick(mClickToBonus, *this, "ZAMBRO_GET_BONUS");
    PostOnClick(mClickToLottory, *this, "ZAMBRO_GOTO_LUCKYSPIN");
    PostOnClick(mCharLevel, *this, "ZAMBRO_GOTO_RANK_CIRCLE");
  }
  if (const Ref<SceneObject> topRight = M5UIPrefs::GO_FindCall_X(mView, "DrawControl/TopRight")) {
    mClickToSetting = topRight->Find("SETTING");
    mClickToPrivacy = topRight->Find("PRIVACY");
    mClickToShop = topRight->Find("BUTTON");
    mClickToFreeAd = topRight->Find("FREEADS");
    PostOnClick(mClickToSetting, *this, "ZAMBRO_GOTO_SETTING");
    PostOnClick(mClickToPrivacy, *this, "ZAMBRO_GOTO_PRIVACY");
    PostOnClick(mClickToFreeAd, *this, "ZAMBRO_GOTO_FREEADS");
    // This click posts no event but turns the pager directly. TouchPage is static, so the slot
    // needs no reference to the lobby.
    if (mClickToShop) {
      EventListener::Of(*mClickToShop).mOnClick = {
          this, [](Ref<SceneObject>) { ModuleMediator::TouchPage(ModuleMediator::kShopPage); }};
    }
  }
}

void BigSurface::SetUpTribeMap() {
  if (const Ref<SceneObject> bottom = M5UIPrefs::GO_FindCall_X(mView, "DrawControl/Bott1Safe")) {
    mClickToTribe = bottom->Find("GotoBuild");
    mClickToMap = bottom->Find("TribeIcon");
    PostOnClick(mClickToTribe, *this, "ZAMBRO_GOTO_TRIBE");
    PostOnClick(mClickToMap, *this, "ZAMBRO_GOTO_TRIBELIST");
    mGotoTribeText = Outlined(M5UIPrefs::FindCallText(mClickToTribe, "Text"));
  }
  // The brick count keeps its own material, whereas the title and the button's text are given the
  // outlined one.
  mBrickCountText =
      M5UIPrefs::FindCallText(M5UIPrefs::GO_FindCall_X(mView, "DrawControl/Top2Safe"), "BrickCount/TEXT");
  mTribeTitle =
      Outlined(M5UIPrefs::FindCallText(M5UIPrefs::GO_FindCall_X(mView, "DrawControl/Top2Css"), "TITLE/TEXT"));
}

}  // namespace zambro
