// What a lobby page shows afresh each time it is selected. The events that it posts reach the scripts at
// once, and they may change the lobby before the post returns.
#include <string>

#include "board_view/scenery/mage.h"
#include "board_view/scenery/stage_scenery.h"
#include "core/app/game_global.h"
#include "core/logging/string_builder.h"
#include "core/save/game_save.h"
#include "meta/lobby/big_surface.h"
#include "meta/rank/player_rank.h"
#include "meta/shop/store_item.h"
#include "meta/shop/store_manager.h"
#include "platform/scene/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "tables/localization/localization.h"
#include "tables/rows/rows.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

constexpr int32_t kBuildableStatus = 1;
constexpr int32_t kGroupedFrom = 1000;

void ShowText(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

// Counts below 1000 have nothing to group and are printed plainly, which also keeps a zero
// visible, as the pattern #,### has no digit for it. So 999 stays "999" and 12345 becomes
// "12,345".
std::string BrickCountText(int32_t count) {
  return count < kGroupedFrom ? std::to_string(count) : FWStringBuilder::FormatString("{0:#,###}", count);
}

}  // namespace

// The result is a row's zero-based place in the table, not its id, and -1 when no row has the id.
// TribeMapUI_Open numbers the titles by this place.
int32_t BigSurface::FindTribeToIndex(int32_t id) {
  for (int32_t i = 0; i < MBDataTribeList::Count(); ++i) {
    if (MBDataTribeList::Get(i)->id == id) return i;
  }
  return -1;
}

void BigSurface::Open() {
  switch (mBigSurView) {
    case BigSur_Shop: ShopUI_Open(); break;
    case BigSur_Char: StageUI_Open(); break;
    case BigSur_Tribe: TribeMapUI_Open(); break;
    default: break;
  }
}

void BigSurface::StageUI_SetEEA(bool isShown) const {
  if (mClickToPrivacy) mClickToPrivacy->SetActive(isShown);
}

// Every link may be missing: the scroll object, its StoreManager or the offer with this id. Each
// gap leads to a null result and not to an error.
Ref<SceneObject> BigSurface::ShopUI_GetFreeAdButton(int32_t id) const {
  const Ref<StoreManager> shop = mShopScrollCtrl ? mShopScrollCtrl->GetComponent<StoreManager>() : nullptr;
  const Ref<GlueStoreItem> offer = shop ? shop->FindItem(id) : nullptr;
  return offer ? Ref<SceneObject>(offer->Owner()) : nullptr;
}

void BigSurface::ShopUI_Open() const {
  if (mShopGoldItem) M5UI2DParent::CallOnEvent("ZAMBRO_FLUSH_GOLD");
  if (!mShopUICtrl) return;
  M5UI2DParent::CallOnEvent("ZAMBRO_SHOP_UPDATE");
  // Tested again because the scripts that ran during the post above may have taken the controller
  // away.
  if (mShopUICtrl) mShopUICtrl->ApplyLanguage();
}

void BigSurface::StageUI_Open() const {
  if (mSabraCtrl) mSabraCtrl->Sabra();
  ShowText(M5UIPrefs::FindCallText(mClickToGame, "Text"), MBLocalization::Text("text_app.GameUI-ButtonPlay"));
  if (mClickToShop) M5UI2DParent::CallOnEvent("ZAMBRO_FLUSH_GOLD");
  // Only the value 1 shows the privacy button; any other value hides it.
  StageUI_SetEEA(GameGlobal::IsEEA == 1);

  // Lifted to the world's origin, and then back on the page's own line.
  if (mStageUICtrl) {
    Transform& scenery = mStageUICtrl->GetTransform();
    scenery.SetPosition(Vec3(0.f));
    // The y read here is the local height that the line above produced, so the order matters. With
    // an unscaled, unrotated parent at (5, 2, 0), world zero is local (-5, -2, 0); keeping only y
    // gives (0, -2, 0), which is (5, 0, 0) in the world.
    scenery.SetLocalPosition({0.f, scenery.LocalPosition().y, 0.f});
  }

  if (mCharLevel) {
    const int32_t rank = RankGainXPCtrl::GetCurrentRank();
    ShowText(M5UIPrefs::FindCallText(mCharLevel, "TEXT"), std::to_string(rank));
    if (mRankProgCtrl) {
      const float share =
          RankGainXPCtrl::CalculateXpPercentInCurrentRank(rank, GameSave::GetInstance().mCurrentXP);
      // The share can exceed 1 when the experience is above the rank's threshold, so it is clamped
      // for the bar.
      mRankProgCtrl->SetValue(Clamp01(share));
    }
  }
}

void BigSurface::TribeMapUI_Open() const {
  if (mClickToTribe) {
    ShowText(mGotoTribeText, MBLocalization::Text("text_app.ButtonTribeChance"));
    const Ref<NGUILazyTexture> icon = M5UIPrefs::FindCallLazySprite(mClickToMap, "Image");
    const MBDataTribeList* row = MBDataTribeList::Find(mClickToTribeID);
    // An id without a row clears the icon and hides the button, so the page offers nothing to
    // click for it.
    if (row == nullptr) {
      if (icon) icon->SetFileUri("");
      mClickToTribe->SetActive(false);
    } else {
      if (icon) {
        icon->SetFileUri(row->IconAddr);
        icon->MakePixelPerfect();
      }
      mClickToTribe->SetActive(row->Status == kBuildableStatus);
      const int32_t position = FindTribeToIndex(row->id);
      std::string title;
      // The number shown is the place in the table plus one, and it also picks the text. A row at
      // index 4 gets "5." followed by the text of "text_app.IslandTitle5", whatever its id is.
      if (position >= 0) {
        const std::string number = std::to_string(position + 1);
        title = number + "." + MBLocalization::Text("text_app.IslandTitle" + number);
      }
      ShowText(mTribeTitle, title);
    }
  }
  // Outside the test for the tribe button, so the brick count is refreshed even on a page that
  // lacks it.
  ShowText(mBrickCountText, BrickCountText(GameSave::GetInstance().mUserBrickCount));
}

}  // namespace zambro
