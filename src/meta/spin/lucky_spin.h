// The lucky spin: a wheel of eight prizes in a pop-up of the lobby. It idles, draws a prize by weight when
// the player stops it, slows down onto that prize, shows it and flies it to the counter. The pop-up's script
// grants the prize and decides on a second spin; it hears of each step through events.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

struct lua_State;

namespace zambro {

class Label;
class NGUILazyTexture;
class SceneObject;

class LuckySpinPopupHandler final : public Component {
  ZAMBRO_TYPE(LuckySpinPopupHandler, Component)

 public:
  static constexpr std::string_view libName = "LuckySpinPopup";
  static constexpr int kSlotCount = 8;
  static constexpr int32_t kNoReward = -1;

  // The prizes, by their place on the wheel; slot i stands at i times 45 degrees. Weights are of 32.
  static constexpr std::array<std::array<int32_t, kSlotCount>, 1> probByCoin{{{2, 2, 7, 3, 7, 5, 3, 3}}};
  static constexpr std::array<int32_t, kSlotCount> kItemCounts{50, 1, 25, 1, 15, 1, 10, 5};
  static constexpr std::array<std::string_view, kSlotCount> kItemIds{
      "Coin", "BlowingBrick", "Coin", "CleanColor", "Coin", "WrenchBoard", "Coin", "Coin"};
  static constexpr std::array<std::string_view, kSlotCount> kItemSpriteNames{
      "addons/textures/STORE-06", "png/Booster-Electric",     "addons/textures/STORE-04",
      "png/Booster-Ghost",        "addons/textures/STORE-05", "png/Booster-Smasher",
      "addons/textures/STORE-03", "addons/textures/STORE-02"};

  // Fills the slots, and readies the wheel for a first spin.
  void OnEnterPopup();
  // Ready to spin: idling, with the stop and close buttons.
  void SetLuckySpinState();
  void SetWheelSpinPopup() const;
  void SetSpinOneMore() const;
  // Hides the buttons, draws the prize and spins onto it; nothing while a prize is drawn.
  void ClickStop();
  void StartRound();
  // Hands the prize over, when there is one that has not been; else, when closing, closes.
  Routine CoClosePopup(bool isClose);

  void SetItem();
  void DoDataExchange() const;
  // The slot, by weight.
  int32_t GetRandomElement() const;

  // How far the wheel has come at a time after the stop, from below 0 to 1.
  float Progress(float seconds) const;

  int32_t ForcedReward() const { return mForceReward; }
  bool IsGain() const { return mIsGain; }
  bool IsSecondChance() const { return mIsSecondChance; }
  void SetSecondChance(bool isSecondChance) { mIsSecondChance = isSecondChance; }

  static void Register(lua_State* L);

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void KillTweens();
  float ProgressAt(float seconds, float speedUpTime) const;
  Routine CoPlay(float targetAngle);
  bool UpdateRotation(float initial, float rotation, float startTime, float speedUpTime);
  void AnimationProbTwist(bool isStopping);
  void FinishAnimation();
  void AnimationReward();
  void SetRewardItem();
  Routine CoCoinAnimation(int32_t slot);

  Ref<SceneObject> coinsBoard;
  Ref<SceneObject> luckyReward;
  Ref<SceneObject> wheel;
  Ref<SceneObject> wheelCircle;
  Ref<SceneObject> probeAni;
  Ref<SceneObject> TopItem;
  Ref<SceneObject> claimButton;
  Ref<SceneObject> stopButton;
  Ref<SceneObject> closeButton;
  Ref<SceneObject> watchButton;

  Tween mLuckySpinTweener;
  float mSpeedUpTime = 4.f;
  float mFriction = 3.6f;
  float mTotalTime = 10.f;
  int32_t mForceReward = kNoReward;
  bool mIsGain = false;
  bool mIsSecondChance = false;

  // Filled from the start, so that a stop before the pop-up is entered has them.
  std::array<int32_t, kSlotCount> probabilities = probByCoin[0];
  std::array<int32_t, kSlotCount> itemCounts = kItemCounts;
  std::array<std::string_view, kSlotCount> itemSpriteNames = kItemSpriteNames;
  std::array<std::string_view, kSlotCount> itemIds = kItemIds;

  Ref<Label> mItemCount;
  Ref<NGUILazyTexture> mItemTexture;
  Ref<NGUILazyTexture> mTopItemTex;
  Tween mProbTweener;
  RoutineHandle mSpin;
};

}  // namespace zambro
