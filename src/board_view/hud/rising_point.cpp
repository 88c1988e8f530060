/*
 * Pops a pooled text through one sequence of swell, return, rise and fade, whose completion gives
 * the object back to the pool. SetData fills in the label and starts the sequence at once. The
 * font choice and the opening swell are static, so that other large texts can use them on labels
 * of their own.
 */
#include "board_view/hud/rising_point.h"

#include "core/app/game_app_logic.h"
#include "core/app/game_resident.h"
#include "platform/render/font.h"
#include "platform/render/material.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "tables/localization/localization.h"
#include "ui/frames/finders.h"
#include "ui/motion/tween_effects.h"

namespace zambro {
namespace {

constexpr int kExtraSizeOfIdeographs = 4;
constexpr float kPopScale = 1.2f;
// Of each of the four steps: swell, return, rise and fade.
constexpr float kStepSeconds = 0.2f;
constexpr Vec3 kRise{0.f, 0.05f, 0.f};

void SetFont(Label& label, const AssetPtr<Font>& font, int size) {
  // Without a font the label keeps its present one, but the size still applies.
  if (font) label.SetFont(font);
  label.SetFontSize(size);
}

}  // namespace

Ref<RisingPointCtrl> RisingPointCtrl::Create(Ref<SceneObject> parent) {
  return PrefabPoolExtensions::Spawn<RisingPointCtrl>(parent, "addons/plumos/RisingPointText");
}

// A size of 32 stays 32 in English and becomes 36 in Chinese and Japanese. In another language
// neither font nor size is touched.
void RisingPointCtrl::SetL18nFont(Ref<Label> RisingText, int fontSize) {
  if (!RisingText) return;
  if (MBLocalization::GetIsL10n("en_us")) {
    SetFont(*RisingText, GameResident::WORDART_TTF_US, fontSize);
  } else if (MBLocalization::GetIsL10n("zh_cn")) {
    SetFont(*RisingText, GameResident::WORDART_TTF_ZH, fontSize + kExtraSizeOfIdeographs);
  } else if (MBLocalization::GetIsL10n("ja_jp")) {
    SetFont(*RisingText, GameResident::WORDART_TTF_JP, fontSize + kExtraSizeOfIdeographs);
  }
}

TweenSequence RisingPointCtrl::StartPop(Transform& transform, const std::string& id) {
  // The id stops an earlier sequence, and the transform stops tweens on the object that run under
  // another id. Otherwise two tweens could set the same scale.
  tween::Kill(id);
  tween::Kill(transform);
  // This part lasts 0.4 seconds; what a caller appends starts then, and what it inserts is timed
  // from the beginning.
  return tween::Sequence()
      .SetId(id)
      .Append(tween::Scale(transform, kPopScale, kStepSeconds).SetEase(Ease::InBack))
      .Append(tween::Scale(transform, 1.f, kStepSeconds));
}

void RisingPointCtrl::OnCreate() {
  StringIdForRising = GameAppLogic::GenerateUniqueID();
  mRisingText = M5UIPrefs::FindCallText(Owner(), "TEXT");
  SetTextOutline(kWhiteOutline);
}

void RisingPointCtrl::OnDisable() {
  // A disabled object may be back in the pool, so its sequence must not run on into its next use.
  tween::Kill(StringIdForRising);
  tween::Kill(GetTransform());
}

void RisingPointCtrl::SetData(std::string_view Source, Color color, int32_t OutlineStyle) {
  if (mRisingText) {
    mRisingText->SetText(Source);
    // This also brings back the opacity that the fade of an earlier use took away.
    mRisingText->SetColor(color);
  }
  SetTextOutline(OutlineStyle);
  DoDataExchange();
}

void RisingPointCtrl::SetTextOutline(int32_t value) const {
  if (!mRisingText) return;
  if (value == kWhiteOutline) mRisingText->SetMaterial(GameResident::OUTLINE8WHITE);
  if (value == kBlueOutline) mRisingText->SetMaterial(GameResident::OUTLINE8BLUE);
  if (value == kDarkRedOutline) mRisingText->SetMaterial(GameResident::OUTLINE8DARKRED);
}

void RisingPointCtrl::DoDataExchange() {
  Transform& transform = GetTransform();
  // The goal of the rise is computed here, from the present position, not when the rise begins.
  const TweenSequence sequence =
      StartPop(transform, StringIdForRising)
          .Append(tween::Move(transform, transform.Position() + kRise, kStepSeconds).SetEase(Ease::Linear))
          .OnComplete({this, [this] { PrefabPoolExtensions::EffectCache(Owner()); }});
  // The fade goes to the end of the same sequence, so the object is handed back after 0.8 seconds.
  // Without a label there is nothing to fade, and that happens after 0.6.
  if (mRisingText) {
    sequence.Append(
        DOTweenExtension::DOFade(Ref<Widget>(mRisingText), 0.f, kStepSeconds).SetEase(Ease::OutSine));
  }
}

}  // namespace zambro
