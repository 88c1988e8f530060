/*
 * Shows one building in detail, either the step to its next level with the price in bricks, or its
 * last level. Prepare takes the id of the next level and chooses by whether the table has a row
 * for it. Both ways use the same objects, so each switches on its own blocks and switches off the
 * other's. All moves start from the positions that SetUp records, so SetUp has to run before
 * anything is placed.
 */
#include "meta/tribes/building_screen.h"

#include <string>
#include <utility>

#include "core/app/game_resident.h"
#include "core/logging/string_builder.h"
#include "core/save/game_save.h"
#include "meta/tribes/building_picture.h"
#include "meta/tribes/tribe_helper.h"
#include "meta/tribes/tribe_manager.h"
#include "platform/render/material.h"
#include "platform/serial/fields.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "tables/localization/localization.h"
#include "tables/rows/rows.h"
#include "ui/frames/finders.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

constexpr int kThousand = 1000;
constexpr float kLineMargin = 10.f;
constexpr int kFromHeight = 120;
constexpr int kToHeight = 128;
constexpr int kLastHeight = 150;
constexpr float kUnbuiltAlpha = 0.5f;
// An unbuilt building shows only its coming picture, in the middle; a built one moves it 130 to
// the right to make room for the present picture.
constexpr Vec3 kUnbuiltToPosition{0.f, 180.f, 0.f};
constexpr Vec3 kBuiltToPosition{130.f, 180.f, 0.f};
constexpr Vec3 kRaisedCondition{0.f, 76.f, 0.f};

// Where the screen stands, from where it was made, and how tall its frame is: for the next level, and for the
// last; without and with a percentage.
struct Layout {
  Vec3 offset;
  int frameHeight;
};
// The offsets are half of what each frame lacks of 600: 72 missing gives 36 here, 272 gives 136
// and 200 gives 100. Change a height and its offset together.
constexpr Layout kNext{{0.f, -36.f, 0.f}, 528};
constexpr Layout kNextWithPercent{Vec3(0.f), 600};
constexpr Layout kLast{{0.f, -136.f, 0.f}, 328};
constexpr Layout kLastWithPercent{{0.f, -100.f, 0.f}, 400};

// The player's bricks are red while they do not suffice.
std::string BrickLine(int32_t bricks, int32_t cost) {
  // The codes in square brackets are the label's colour marks, and [-] ends a colour. With enough
  // bricks the whole line has one colour.
  if (bricks >= cost) return FWStringBuilder::FormatString("[0040ff]{0:#,###}/{1:#,####}[-]", bricks, cost);
  // Printed without grouping, so a count of 0 still appears as a digit.
  if (bricks < kThousand)
    return FWStringBuilder::FormatString("[ff0000]{0}[-][0040ff]/{1:#,####}[-]", bricks, cost);
  return FWStringBuilder::FormatString("[ff0000]{0:#,###}[-][0040ff]/{1:#,####}[-]", bricks, cost);
}

void SetActive(Ref<SceneObject> object, bool isActive) {
  if (object) object->SetActive(isActive);
}

void SetText(Ref<Label> label, std::string text) {
  if (label) label->SetText(text);
}

void SetOutline(Ref<Label> label, const AssetPtr<Material>& outline) {
  // Without the outline the label keeps the material it has.
  if (label && outline) label->SetMaterial(outline);
}

Ref<NGUILazyTexture> IconOf(Ref<SceneObject> block) { return M5UIPrefs::FindCallLazySprite(block, "Icon"); }

std::string Rank(int32_t level) {
  return MBLocalization::Text("text_app.GameUI-Rank") + std::to_string(level);
}

}  // namespace

void TribeBuildUICtrl::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("Child", Child);
  field("Condition", Condition);
  field("GoodsCtrl", GoodsCtrl);
  field("BuildLevelCtrl", BuildLevelCtrl);
}

void TribeBuildUICtrl::SetUp() {
  // Must not run twice: after a Place the current position is no longer the original, and
  // recording it again would make the offsets add up.
  if (std::exchange(mIsSetUp, true)) return;
  mGoodsTitle = M5UIPrefs::FindCallText(GoodsCtrl, "TextTitle");
  mBuildFrom = M5UIPrefs::GO_FindCall_X(Child, "BuildFrom");
  mBuild1Text = M5UIPrefs::FindCallText(mBuildFrom, "TEXT");
  mBuildTo = M5UIPrefs::GO_FindCall_X(Child, "BuildTo");
  mBuild2Text = M5UIPrefs::FindCallText(mBuildTo, "TEXT");
  mTitleText = M5UIPrefs::FindCallText(Condition, "TITLE/TEXT");
  mGoldText = M5UIPrefs::FindCallText(Condition, "GoldLine/1/TEXT");
  mUpgradeText = M5UIPrefs::FindCallText(Condition, "Upgrade/TEXT");
  mBuildMaxText = M5UIPrefs::FindCallText(BuildLevelCtrl, "TEXT");
  mBodyFrame = M5UIPrefs::FindCallSprite(&Owner(), "iframe");
  SetOutline(mGoodsTitle, GameResident::OUTLINE8WHITE);
  SetOutline(mTitleText, GameResident::OUTLINE8WHITE);
  for (const Ref<Label>& label : {mBuild1Text, mBuild2Text, mUpgradeText, mBuildMaxText})
    SetOutline(label, GameResident::OUTLINE8BLACK);
  if (Condition) mConditionPos1st = Condition->GetTransform().LocalPosition();
  mPosition1st = GetTransform().LocalPosition();
}

void TribeBuildUICtrl::Prepare(int32_t BuildID) {
  SetUp();
  // A missing row means that no further level exists: if 205 has none, the building is shown at
  // level 4.
  if (const MBDataBuildList* row = MBDataBuildList::Find(BuildID)) {
    PrepareNextLevel(BuildID, row->AddPct, row->Cost);
  } else {
    PrepareLastLevel(BuildID);
  }
}

void TribeBuildUICtrl::PrepareNextLevel(int32_t BuildID, int32_t AddPct, int32_t Cost) {
  const int32_t current = BuildID - 1;
  // The last two digits of the present id are the level, so 200 is unbuilt and 203 is built.
  const bool isBuilt = current % 100 > 0;
  SetActive(Condition, true);
  SetActive(Child, true);
  SetActive(BuildLevelCtrl, false);
  // The percentage block shows only when this level adds something; without it the conditions move
  // up by 76 and the frame gets shorter.
  SetActive(GoodsCtrl, AddPct > 0);
  if (AddPct <= 0) {
    if (Condition) Condition->GetTransform().SetLocalPosition(mConditionPos1st + kRaisedCondition);
    Place(kNext.offset, kNext.frameHeight);
  } else {
    // Switched on again because the last-level view hides it.
    SetActive(M5UIPrefs::GO_FindCall_X(GoodsCtrl, "STATUS"), true);
    // Puts back the place that a level without a percentage may have raised.
    if (Condition) Condition->GetTransform().SetLocalPosition(mConditionPos1st);
    Place(kNextWithPercent.offset, kNextWithPercent.frameHeight);
  }

  SetText(mBuild1Text, Rank(current % 100));
  SetActive(mBuildFrom, isBuilt);
  SetText(mBuild2Text, Rank(BuildID % 100));
  SetText(mTitleText, MBLocalization::Text("text_app.UpgradeRequirementsTitle"));
  SetText(mGoldText, BrickLine(GameSave::GetInstance().mUserBrickCount, Cost));
  if (const Ref<SceneObject> line = M5UIPrefs::GO_FindCall_X(Condition, "GoldLine/1")) {
    const float width = widgets::RelativeBounds(line->GetTransform()).Size().x;
    line->GetTransform().SetLocalPosition({-width / 2.f + kLineMargin, 0.f, 0.f});
  }
  SetText(mUpgradeText, MBLocalization::Text(isBuilt ? "text_app.ButtonUpgrade" : "text_app.ButtonBuild"));
  if (mBuildTo) mBuildTo->GetTransform().SetLocalPosition(isBuilt ? kBuiltToPosition : kUnbuiltToPosition);
  // Stands between two pictures, so it goes when the present one is hidden.
  SetActive(M5UIPrefs::GO_FindCall_X(Child, "To"), isBuilt);
  if (mBodyFrame) mBodyFrame->SetSpriteName("TribeUI-Window-Blue-Grad");

  // Without a tribe the texts and the layout are done, but the pictures stay as they were.
  if (!TribeManager::GetTribeCtrl()) return;
  SetBuildingPicture(IconOf(mBuildFrom), TribeCtrlHelper::GetBuildSkin(current), kFromHeight,
                     isBuilt ? 1.f : kUnbuiltAlpha);
  SetBuildingPicture(IconOf(mBuildTo), TribeCtrlHelper::GetBuildSkin(BuildID), kToHeight, 1.f);
}

void TribeBuildUICtrl::PrepareLastLevel(int32_t BuildID) {
  const int32_t current = BuildID - 1;
  SetActive(GoodsCtrl, false);
  SetActive(Condition, false);
  SetActive(Child, false);
  SetActive(BuildLevelCtrl, true);
  // The next level has no row here, so the percentage comes from the present one. If that is
  // missing too, the percentage stays hidden and the screen keeps its place and height.
  if (const MBDataBuildList* row = MBDataBuildList::Find(current)) {
    SetActive(GoodsCtrl, row->AddPct > 0);
    SetActive(M5UIPrefs::GO_FindCall_X(GoodsCtrl, "STATUS"), false);
    SetText(M5UIPrefs::FindCallText(GoodsCtrl, "TextPercent"),
            FWStringBuilder::FormatStringThread("{0}%%", row->AddPct));
    const Layout& layout = row->AddPct > 0 ? kLastWithPercent : kLast;
    Place(layout.offset, layout.frameHeight);
  }
  // The rank is of the present level: BuildID 205 shows 4.
  SetText(mBuildMaxText, Rank(current % 100));
  // Each view sets its own frame sprite, as the screen may last have shown the other.
  if (mBodyFrame) mBodyFrame->SetSpriteName("TribeUI-Window-Blue");

  if (!TribeManager::GetTribeCtrl()) return;
  SetBuildingPicture(IconOf(BuildLevelCtrl), TribeCtrlHelper::GetBuildSkin(current), kLastHeight, 1.f);
}

void TribeBuildUICtrl::Place(Vec3 offset, int frameHeight) {
  // Counted from the recorded position, so calling it again with the same offset changes nothing.
  GetTransform().SetLocalPosition(mPosition1st + offset);
  if (mBodyFrame) mBodyFrame->SetHeight(frameHeight);
}

}  // namespace zambro
