// The end of a spin: the prize pops up, is handed to the script and flies to the counter.
#include <array>
#include <string>

#include "board_view/effects/currency_fly.h"
#include "core/routines/coroutine_tool.h"
#include "meta/spin/lucky_spin.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "services/audio/audio_manager.h"
#include "ui/frames/frame_registry.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

constexpr int32_t kRewardSound = 523;
constexpr int32_t kFlightSound = 516;

constexpr std::string_view kGoldIcon = "addons/textures/ICON-GOLD";
constexpr Vec3 kRewardStart{2.f, 2.f, 0.f};
constexpr float kPopSeconds = 0.3f;
// The pop takes the first 0.3 of these 0.8 seconds, so the prize stands still for half a second
// before the claim button appears.
constexpr float kClaimDelaySeconds = 0.8f;
constexpr float kHandOverSeconds = 2.f;

// The counter's icon, for a booster and for coins.
constexpr Vec3 kBoosterIconPlace{-72.f, 4.f, 0.f};
constexpr int kBoosterIconHeight = 80;
constexpr Vec3 kCoinIconPlace{-88.f, 0.f, 0.f};
constexpr int kCoinIconHeight = 72;

constexpr int kCoinIcons = 5;
constexpr int kGoldShape = 0;
constexpr float kFlightSeconds = 0.42f;
// Added to the middle point of a flight: between (0, 0) and (1, 1) the path goes through (0.45,
// 0.55), not (0.5, 0.5), which makes it a curve.
constexpr Vec3 kBend{-0.05f, 0.05f, 0.f};

// Must agree with kItemIds: the entries at these three places are boosters and the other five are
// coins. The counter's icon, its place and height, and the shape and number of icons flown depend
// on it.
bool IsBoosterSlot(int32_t slot) { return slot == 1 || slot == 3 || slot == 5; }

// Slots 1, 3 and 5 hold the electric brick, the clean colour and the wrench.
int ShapeOf(int32_t slot) { return IsBoosterSlot(slot) ? (slot + 1) / 2 : kGoldShape; }

void SetActive(const Ref<SceneObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

void PlaySound(int32_t sound) { AudioSourceMgr::PlaySound(sound, AudioSourceMgr::PlayMode::Frame); }

void TakePictureSize(NGUILazyTexture& picture, std::string_view uri) {
  picture.SetFileUri(uri);
  // The free rule has to come first, because an earlier prize left the counter's picture tied to
  // its height.
  picture.SetAspectRule(AspectRule::Free);
  picture.MakePixelPerfect();
}

}  // namespace

void LuckySpinPopupHandler::FinishAnimation() {
  SetActive(closeButton, true);
  AnimationReward();
}

void LuckySpinPopupHandler::AnimationReward() {
  PlaySound(kRewardSound);
  SetRewardItem();
  // Without this object the sound and the counter's contents are still done, but no claim button
  // appears and no claim event is sent.
  if (!luckyReward) return;
  Transform& reward = luckyReward->GetTransform();
  // Ends a pop that is still running on this transform; the sequence below names the transform as
  // its target.
  tween::Kill(reward);
  // Shrunk before it is activated, so that it does not flash at full size.
  reward.SetLocalScale(Vec3(0.f));
  reward.SetLocalPosition(kRewardStart);
  luckyReward->SetActive(true);
  tween::Sequence()
      .SetTarget(reward)
      .Append(tween::Scale(reward, 1.f, kPopSeconds).SetEase(Ease::OutBack))
      .InsertCallback(kClaimDelaySeconds, {this, [this] {
                                             SetActive(claimButton, true);
                                             // Read when the callback runs, not when the sequence
                                             // is built. On a second chance the button still
                                             // shows, but no claim event goes out.
                                             if (!mIsSecondChance)
                                               M5UI2DParent::CallOnEvent("ZAMBRO_LUCKYSPIN_CLAIM");
                                           }});
}

void LuckySpinPopupHandler::SetRewardItem() {
  if (mForceReward == kNoReward) {
    SetActive(TopItem, false);
    return;
  }
  // Past the check above the slot is an index into the tables; kNoReward is -1 and would read
  // outside them.
  const int32_t slot = mForceReward;
  if (mItemTexture) TakePictureSize(*mItemTexture, itemSpriteNames[slot]);
  if (mItemCount) mItemCount->SetText("x" + std::to_string(itemCounts[slot]));
  SetActive(TopItem, true);
  if (mTopItemTex) {
    const bool isBooster = IsBoosterSlot(slot);
    TakePictureSize(*mTopItemTex, isBooster ? itemSpriteNames[slot] : kGoldIcon);
    // Set again because TakePictureSize leaves the free rule; with it, the height set below also
    // decides the width.
    mTopItemTex->SetAspectRule(AspectRule::BasedOnHeight);
    mTopItemTex->GetTransform().SetLocalPosition(isBooster ? kBoosterIconPlace : kCoinIconPlace);
    mTopItemTex->SetHeight(isBooster ? kBoosterIconHeight : kCoinIconHeight);
  }
  M5UI2DParent::CallOnEvent("ZAMBRO_LUCKYSPIN_GAINITEM", {std::string(itemIds[slot])});
}

// Once for each spin: a later call finds the prize handed over.
Routine LuckySpinPopupHandler::CoClosePopup(bool isClose) {
  if (mForceReward != kNoReward && !mIsGain) {
    // Set before the event, so that a claim or close arriving during that call or the wait cannot
    // grant the prize twice.
    mIsGain = true;
    const int32_t slot = mForceReward;
    M5UI2DParent::CallOnEvent("ZAMBRO_LUCKYSPIN_REWARD", {std::string(itemIds[slot]), itemCounts[slot]});
    // A script that hid the pop-up on hearing of the prize has ended it; nothing is left to fly or to tell.
    if (!Owner().IsActiveInHierarchy()) co_return;
    // Runs beside this routine, so the two seconds below count from the start of the flight, not
    // from its end.
    StartRoutine(CoCoinAnimation(slot));
    co_yield Seconds{kHandOverSeconds};
    M5UI2DParent::CallOnEvent(mIsSecondChance ? "ZAMBRO_LUCKYSPIN_CLOSE" : "ZAMBRO_LUCKYSPIN_ONEMORE");
    co_return;
  }
  // Reached with no prize, or with one already handed over. A claim then does nothing, while a
  // close during the two-second wait is passed on at once.
  if (isClose) M5UI2DParent::CallOnEvent("ZAMBRO_LUCKYSPIN_CLOSE");
}

Routine LuckySpinPopupHandler::CoCoinAnimation(int32_t slot) {
  SetActive(TopItem, true);
  const int icons = IsBoosterSlot(slot) ? 1 : kCoinIcons;
  co_yield EndOfFrame{};

  PlaySound(kFlightSound);
  for (int i = 0; i < icons; ++i) {
    // Checked for each icon, as the widgets may be gone after a wait.
    if (!mItemTexture || !mTopItemTex) co_return;
    const Ref<SceneObject> icon = RFX4_CoinRouteeCtrl::CreateShape(coinsBoard, ShapeOf(slot));
    // An icon that could not be made is skipped without a wait.
    if (!icon) continue;
    const Vec3 start = mItemTexture->GetTransform().Position();
    const Vec3 end = mTopItemTex->GetTransform().Position();
    icon->GetTransform().SetPosition(start);
    const std::array<Vec3, 3> path{start, (start + end) * 0.5f + kBend, end};
    // The completion callback has no owner, so it does not hang on the pop-up: the icon is handed
    // back even when the pop-up goes away during the flight.
    tween::Path(icon->GetTransform(), path, kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(Callback<>::WithoutOwner(
            [use = PooledUse(icon)] { PrefabPoolExtensions::EffectCache(use.Get()); }));
    co_yield CoroutineTool::waitForSeconds_0_12;
  }
}

}  // namespace zambro
