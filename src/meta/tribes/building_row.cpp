/*
 * Turns a building's next level id into the look of one list row. The level comes from the id
 * itself, and by it the row shows one of three states: unbuilt, upgradable or at its last level.
 * The parts are looked up once, and Prepare may then run again and again on the same pooled row,
 * so it has to undo what an earlier building left. A click only sends the id to the scripts.
 */
#include "meta/tribes/building_row.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/game_resident.h"
#include "core/logging/string_builder.h"
#include "core/save/game_save.h"
#include "meta/tribes/building_picture.h"
#include "meta/tribes/tribe_helper.h"
#include "meta/tribes/tribe_manager.h"
#include "platform/render/font.h"
#include "platform/render/material.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "tables/localization/localization.h"
#include "tables/rows/rows.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"
#include "ui/widgets/interactable.h"
#include "ui/widgets/lazy_texture.h"
#include "ui/widgets/shader_table.h"

namespace zambro {
namespace {

constexpr std::string_view kRowTemplate = "addons/plumos/TribeBuildItem";
constexpr int kButtonFontSize = 32;
constexpr int kExtraSizeOfIdeographs = 2;
constexpr int kJapaneseSpacing = -2;
constexpr float kBuiltToX = -20.f;
constexpr float kUnbuiltOrLastToX = -90.f;
constexpr int kFromHeight = 70;
constexpr int kToHeight = 76;
constexpr float kUnbuiltAlpha = 0.5f;
// The marks spread evenly over this width, around the middle of their parent.
constexpr float kMarksWidth = 220.f;

void SetActive(Ref<SceneObject> object, bool isActive) {
  if (object) object->SetActive(isActive);
}

void SetLocalX(Ref<SceneObject> object, float x) {
  // Also puts y and z back to 0.
  if (object) object->GetTransform().SetLocalPosition({x, 0.f, 0.f});
}

}  // namespace

Ref<TribeBuildItem> TribeBuildItem::CreateBuildItem(Ref<SceneObject> parent2) {
  return PrefabPoolExtensions::Spawn<TribeBuildItem>(parent2, kRowTemplate);
}

void TribeBuildItem::SetL18nFont(Ref<Label> RisingText, int fontSize) {
  if (!RisingText) return;
  // Size and spacing are set for each language, so a label reused after a language change does not
  // keep the Japanese spacing. A missing font leaves the label's own.
  const auto apply = [&RisingText](const AssetPtr<Font>& font, int size, int spacing) {
    if (font) RisingText->SetFont(font);
    RisingText->SetFontSize(size);
    RisingText->SetSpacingX(spacing);
  };
  if (MBLocalization::GetIsL10n("en_us")) {
    apply(GameResident::WORDART_TTF_US, fontSize, 0);
  } else if (MBLocalization::GetIsL10n("zh_cn")) {
    apply(GameResident::WORDART_TTF_ZH, fontSize + kExtraSizeOfIdeographs, 0);
  } else if (MBLocalization::GetIsL10n("ja_jp")) {
    apply(GameResident::WORDART_TTF_JP, fontSize + kExtraSizeOfIdeographs, kJapaneseSpacing);
  } else {
    // Any other language is treated like English.
    apply(GameResident::WORDART_TTF_US, fontSize, 0);
  }
}

void TribeBuildItem::FindParts() {
  if (std::exchange(mHasParts, true)) return;
  const Ref<SceneObject> self = &Owner();
  mBuildFrom = self->Find("PRO/From");
  mBuildTo = self->Find("PRO/To");
  mArrow = self->Find("PRO/>");
  mCost = self->Find("COST");
  mCostText = M5UIPrefs::FindCallText(self, "COST/TEXT");
  mButtonUpgrade = self->Find("BUTTON");
  if (mButtonUpgrade) mClickComponent = InteractableComponent::CheckArg(mButtonUpgrade);
  mTextUpgrade = M5UIPrefs::FindCallText(mButtonUpgrade, "X");
  if (mTextUpgrade && GameResident::OUTLINE8BLACK) mTextUpgrade->SetMaterial(GameResident::OUTLINE8BLACK);
  // Marks are numbered from 1 in the template and from 0 here: "STATUS/1" is entry 0.
  for (int i = 0; i < kMarkCount; ++i) mCheckChildsArray[i] = self->Find("STATUS/" + std::to_string(i + 1));
}

void TribeBuildItem::Prepare(int32_t BuildID, int32_t maxLevel) {
  FindParts();
  SetL18nFont(mTextUpgrade, kButtonFontSize);
  // The last two digits of the present id are the level: for BuildID 204 the building is at 203,
  // level 3; for 201 it is at 200, level 0, not built yet.
  const int32_t level = (BuildID - 1) % 100;
  const bool isUnbuilt = level <= 0;
  const bool isLast = level == maxLevel;
  const MBDataBuildList* row = MBDataBuildList::Find(BuildID);

  const auto setButtonText = [this](std::string_view id) {
    if (mTextUpgrade) mTextUpgrade->SetText(MBLocalization::Text(id));
  };
  // Both states show a single picture without the arrow; they differ in the button's text and in
  // whether the cost is visible.
  if (isUnbuilt || isLast) {
    setButtonText(isUnbuilt ? "text_app.ButtonBuild" : "text_app.ButtonInfo");
    SetActive(mCost, isUnbuilt);
    SetLocalX(mBuildTo, kUnbuiltOrLastToX);
    SetActive(mArrow, false);
    SetActive(mBuildFrom, false);
    if (row != nullptr) {
      ShowCost(row->Cost);
    } else {
      // With no table row there is no price to check, and a recycled row may still be grey and
      // locked from a building the player could not afford.
      if (mButtonUpgrade) NGUIShaderMgr::SetNGUIGrayscale(mButtonUpgrade, false);
      if (mClickComponent) mClickComponent->SetInteractable(true);
    }
  } else {
    setButtonText("text_app.ButtonUpgrade");
    SetActive(mCost, true);
    SetLocalX(mBuildTo, kBuiltToX);
    SetActive(mArrow, true);
    SetActive(mBuildFrom, true);
    if (row != nullptr) ShowCost(row->Cost);
  }

  // Without a tribe the row keeps its old pictures and click handler; texts, cost and marks are
  // still set.
  if (TribeManager::GetTribeCtrl()) {
    const std::string from = TribeCtrlHelper::GetBuildSkin(BuildID - 1);
    const auto picture = [](Ref<SceneObject> object) {
      return object ? object->GetComponent<NGUILazyTexture>() : nullptr;
    };
    SetBuildingPicture(picture(mBuildFrom), from, kFromHeight, isUnbuilt ? kUnbuiltAlpha : 1.f);
    // At the last level there is no next picture, so the present one takes the right-hand place.
    SetBuildingPicture(picture(mBuildTo), isLast ? from : TribeCtrlHelper::GetBuildSkin(BuildID), kToHeight,
                       1.f);
    if (mButtonUpgrade) {
      // Assigned, not added, so a recycled row reports its new building only. The id is captured
      // by value and is that of the next level.
      EventListener::Of(*mButtonUpgrade).mOnClick = {this, [BuildID](Ref<SceneObject>) {
                                                       M5UI2DParent::CallOnEvent("TRIBE_BUILDINGLIST_UPGRADE",
                                                                                 {BuildID});
                                                     }};
    }
  }
  PlaceMarks(level, maxLevel);
}

void TribeBuildItem::ShowCost(int32_t cost) {
  if (mCostText) mCostText->SetText(FWStringBuilder::FormatString("{0:#,###}", cost));
  // Compared once, when the row is prepared; a later change in bricks shows only after another
  // Prepare.
  const bool isAffordable = GameSave::GetInstance().mUserBrickCount >= cost;
  // Both calls are made in either case, so that a row that was locked becomes usable again.
  if (mButtonUpgrade) NGUIShaderMgr::SetNGUIGrayscale(mButtonUpgrade, !isAffordable);
  if (mClickComponent) mClickComponent->SetInteractable(isAffordable);
}

// A row has five marks; a building with more levels shows only five, and one with a single level has its mark
// in the middle.
void TribeBuildItem::PlaceMarks(int32_t level, int32_t maxLevel) const {
  // Keeps the count within the array: a maximum of 7 shows five marks, and a negative one shows
  // none.
  const int32_t shown = std::clamp(maxLevel, 0, kMarkCount);
  for (int32_t i = 0; i < kMarkCount; ++i) {
    const Ref<SceneObject> mark = mCheckChildsArray[i];
    if (!mark) continue;
    mark->SetActive(i < shown);
    // Hidden marks are neither moved nor given a sprite.
    if (i >= shown) continue;
    // Four marks stand 73.3 apart, from -110 to 110; five stand 55 apart. A single mark is treated
    // apart because the spacing would divide by zero.
    const float x =
        shown == 1 ? 0.f
                   : kMarksWidth / static_cast<float>(shown - 1) * static_cast<float>(i) - kMarksWidth / 2.f;
    mark->GetTransform().SetLocalPosition({x, 0.f, 0.f});
    // Marks below the level get the first sprite: at level 2 of 4, marks 0 and 1 are checked and
    // marks 2 and 3 are empty places.
    if (const Ref<SpriteWidget> sprite = mark->GetComponent<SpriteWidget>())
      sprite->SetSpriteName(std::string(CheckedSprite[i < level ? 0 : 1]));
  }
}

}  // namespace zambro
