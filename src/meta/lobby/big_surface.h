// One slot of the lobby's pager. It shows the page view of the item that the pager gives it: the shop, the
// stage with the play button, or the tribe map. It makes the view when it first needs it, wires its buttons,
// and refreshes what it shows each time its page is selected.
#pragma once

#include <cstdint>

#include "ui/scroll/scroll_surface.h"

namespace zambro {

class GlueStageCtrl;
class Label;
class ProgressBar;
class SabraMageCtrl;
class StoreManager;
class Z3OVScrollObjects;

class BigSurface final : public ScrollSurface {
  ZAMBRO_TYPE(BigSurface, ScrollSurface)

 public:
  static constexpr int32_t BigSur_None = -1;
  static constexpr int32_t BigSur_Shop = 0;
  static constexpr int32_t BigSur_Char = 1;
  static constexpr int32_t BigSur_Tribe = 2;

  // The position of a tribe in the tribe table; -1 for none.
  static int32_t FindTribeToIndex(int32_t id);

  void Open();
  void Close() {}

  void StageUI_SetEEA(bool isShown) const;
  // The object of the shop's offer; null when there is no shop or no such offer.
  Ref<SceneObject> ShopUI_GetFreeAdButton(int32_t id) const;

  Ref<SceneObject> View() const { return mView; }
  int32_t ViewKind() const { return mBigSurView; }

  // What the lobby's script module hands out.
  Ref<SceneObject> mClickToShop;
  Ref<SceneObject> mClickToLottory;
  Ref<SceneObject> mClickToBonus;
  Ref<SceneObject> mShopGoldItem;
  Ref<SceneObject> mBlowingItem;
  Ref<SceneObject> mCleanColorItem;
  Ref<SceneObject> mWrenchTextItem;
  // The tribe on the map; 0 until the scripts choose one.
  int32_t mClickToTribeID = 0;

 private:
  void OnPrepare() override;

  void SetUpView();
  // The view has gone back to the pool, and its widgets with it.
  void ForgetView();
  void SetUpShop();
  void SetUpStage();
  void SetUpTribeMap();

  void ShopUI_Open() const;
  void StageUI_Open() const;
  void TribeMapUI_Open() const;

  Ref<SceneObject> mView;
  int32_t mBigSurView = BigSur_None;

  Ref<GlueStageCtrl> mStageUICtrl;
  Ref<SceneObject> mClickToGame;
  Ref<SabraMageCtrl> mSabraCtrl;
  Ref<SceneObject> mCharLevel;
  Ref<ProgressBar> mRankProgCtrl;
  Ref<SceneObject> mClickToSetting;
  Ref<SceneObject> mClickToPrivacy;
  Ref<SceneObject> mClickToFreeAd;

  Ref<Z3OVScrollObjects> mShopScrollCtrl;
  Ref<StoreManager> mShopUICtrl;

  Ref<SceneObject> mClickToTribe;
  Ref<SceneObject> mClickToMap;
  Ref<Label> mGotoTribeText;
  Ref<Label> mBrickCountText;
  Ref<Label> mTribeTitle;
};

}  // namespace zambro
