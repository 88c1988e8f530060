/*
 * Plays two tween sequences over the board, each under an id of its own, so that a repeated call
 * can kill its running predecessor and start again. The combo shares its opening swell and its
 * fonts with the rising points and then fades out. The level-up text is filled in first, then
 * grown, raised and hidden by a separate sequence that also reveals the subtitle. Both entry
 * points return early while a hand is being recorded, and labels that were not found are skipped.
 */
#include "board_view/hud/banners.h"

#include <algorithm>

#include "board_view/hud/rising_point.h"
#include "core/app/game_app_logic.h"
#include "core/app/game_resident.h"
#include "core/logging/string_builder.h"
#include "core/save/game_save.h"
#include "platform/render/material.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"
#include "tables/localization/localization.h"
#include "ui/frames/finders.h"
#include "ui/motion/tween_effects.h"

namespace zambro {
namespace {

constexpr int kComboSize = 32;
constexpr float kComboFadeStart = 0.5f;
constexpr float kComboFadeSeconds = 1.f;
constexpr float kFadeSecondsPerFactor = 0.1f;
// Caps the extra fading time: a multiplier of 24 or more fades for 1 + 0.1 * 24 = 3.4 seconds.
constexpr int32_t kLongestFadingFactor = 24;

constexpr int kTitleSize = 40;
constexpr int kSubTitleSize = 36;
constexpr Vec3 kTitleStart{0.f, 100.f, 0.f};
constexpr Vec3 kTitleEnd{0.f, 236.f, 0.f};
constexpr Vec3 kTitleStartScale{0.1f, 0.2f, 1.f};
constexpr float kGrowSeconds = 0.5f;
constexpr float kRiseStart = 0.8f;
constexpr float kRiseSeconds = 4.f;
constexpr float kSubTitleStart = 1.f;

// Label and state are captured by value, so the callback does not depend on the controller's
// members when it runs.
Callback<> SetActiveLater(Ref<Label> label, bool active) {
  return {label, [label, active] { label->Owner().SetActive(active); }};
}

}  // namespace

void RisingMultiplierCtrl::OnCreate() {
  StringIdForRising = GameAppLogic::GenerateUniqueID();
  StringIdForLevelUp = GameAppLogic::GenerateUniqueID();
  mPopRisingText = M5UIPrefs::FindCallText(Owner(), "TEXT");
  mLevelUpText = M5UIPrefs::FindCallText(Owner(), "PrefabLevelUp3");
  mSubTitle = M5UIPrefs::FindCallText(Owner(), "PrefabLevelUp3/SubTitle");
  for (const Ref<Label>& label : {mPopRisingText, mLevelUpText, mSubTitle}) {
    if (label) label->SetMaterial(GameResident::OUTLINE8BLUE);
  }
}

void RisingMultiplierCtrl::OnDisable() {
  tween::Kill(StringIdForRising);
  tween::Kill(GetTransform());
}

void RisingMultiplierCtrl::PopRisingMultiplier(std::string_view Source, int32_t multiplier) {
  if (GameSave::GetInstance().mHandRecordingMode || !mPopRisingText) return;
  RisingPointCtrl::SetL18nFont(mPopRisingText, kComboSize);
  mPopRisingText->SetText(Source);
  // The previous pop ends by fading this same label to 0, so its colour must be restored or the
  // new text would stay invisible.
  mPopRisingText->SetColor(Color::White());

  // A multiplier of 5 gives 1 + 0.1 * 5 = 1.5 seconds of fading, which ends 2 seconds after the
  // pop began.
  const float fadeSeconds =
      kComboFadeSeconds +
      kFadeSecondsPerFactor * static_cast<float>(std::min(multiplier, kLongestFadingFactor));
  // The swell and return take 0.4 seconds, so the fade inserted at 0.5 starts just after the text
  // is back at its normal size. InExpo keeps it almost opaque for most of that time.
  RisingPointCtrl::StartPop(mPopRisingText->GetTransform(), StringIdForRising)
      .Insert(kComboFadeStart,
              DOTweenExtension::DOFade(Ref<Widget>(mPopRisingText), 0.f, fadeSeconds).SetEase(Ease::InExpo));
}

void RisingMultiplierCtrl::PopLevelUpAnimation(int32_t currentLevel) {
  if (GameSave::GetInstance().mHandRecordingMode) return;
  if (mSubTitle) {
    RisingPointCtrl::SetL18nFont(mSubTitle, kSubTitleSize);
    mSubTitle->SetText(Format("x{0} {1}", currentLevel, MBLocalization::Text("text_app.TODO-SCORE")));
    // Hidden again in case an earlier level-up left it showing; the title's sequence reveals it
    // one second in.
    mSubTitle->Owner().SetActive(false);
  }
  if (!mLevelUpText) return;
  RisingPointCtrl::SetL18nFont(mLevelUpText, kTitleSize);
  mLevelUpText->SetText(
      FWStringBuilder::FormatStringThread(MBLocalization::Text("text_app.TODO-LEVEL"), currentLevel));
  RaiseLevelUpTitle();
}

void RisingMultiplierCtrl::EndBanners() {
  tween::Kill(StringIdForRising);
  tween::Kill(StringIdForLevelUp);
  // Killing a tween leaves the object as it stood, perhaps in mid-swell, so the scale is put back
  // by hand. Emptying the text hides the combo without deactivating its object.
  if (mPopRisingText) {
    tween::Kill(mPopRisingText->GetTransform());
    mPopRisingText->GetTransform().SetLocalScale(Vec3(1.f));
    mPopRisingText->SetText("");
  }
  if (mLevelUpText) {
    tween::Kill(mLevelUpText->GetTransform());
    mLevelUpText->Owner().SetActive(false);
  }
  if (mSubTitle) mSubTitle->Owner().SetActive(false);
}

void RisingMultiplierCtrl::RaiseLevelUpTitle() {
  // Needs mLevelUpText to be set; the caller checks it.
  Transform& title = mLevelUpText->GetTransform();
  tween::Kill(StringIdForLevelUp);
  tween::Kill(title);
  // A killed sequence may have left the title anywhere along its way, so position and scale go
  // back to the start before it is shown.
  title.SetLocalPosition(kTitleStart);
  title.SetLocalScale(kTitleStartScale);
  title.Owner().SetActive(true);
  // The title grows from 0 to 0.5 seconds, rises from 0.8 to 4.8 and is then deactivated. The
  // subtitle joins at 1.0, when the growing is over and the rise has just begun.
  tween::Sequence()
      .SetId(StringIdForLevelUp)
      .Append(tween::Scale(title, 1.f, kGrowSeconds).SetEase(Ease::OutElastic))
      .Insert(kRiseStart, tween::LocalMove(title, kTitleEnd, kRiseSeconds).SetEase(Ease::OutCirc))
      .InsertCallback(kSubTitleStart, SetActiveLater(mSubTitle, true))
      .OnComplete(SetActiveLater(mLevelUpText, false));
}

}  // namespace zambro
