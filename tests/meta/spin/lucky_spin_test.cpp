/*
 * Drives the lucky-spin pop-up through its script functions and checks the draw, the movement of
 * the wheel, the buttons shown and the events posted. The pop-up is spawned from a template built
 * here and handed to the scripts as the global popup. A round goes from the idling wheel through
 * ClickStop, which draws the prize, to a spin of about ten seconds, the prize event and then a
 * claim or a close. Events gather in mEvents until TakeEvents, and the order of those events is
 * what most checks rest on.
 */
#include "meta/spin/lucky_spin.h"

#include <cmath>

#include <gmock/gmock.h>

#include "meta/lobby_test.h"
#include "platform/device/random.h"
#include "platform/scene/transform.h"
#include "platform/widgets/label.h"
#include "ui/frames/finders.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ten seconds at 60 frames a second with five frames to spare, 605 in total.
constexpr int kSpinFrames = 10 * 60 + 5;

// Builds the template as JSON. The handler's fields name its children by path, so a renamed child
// must be changed in both places. Braces are doubled in the slot text because Format reads single
// ones as placeholders.
std::string Popup() {
  std::string slots;
  for (int slot = 1; slot <= 8; ++slot) {
    if (slot > 1) slots += ",";
    slots += Format(R"({{"name": "coinItem-{0}", "components": [{{"type": "NGUILazyTexture"}}],
        "children": [{{"name": "TEXT", "components": [{{"type": "Label"}}]}}]}})",
                    slot);
  }
  return R"({"components": [{"type": "LuckySpinPopupHandler", "coinsBoard": "Coins", "luckyReward": "Reward",
      "wheel": "Wheel", "wheelCircle": "Wheel/Circle", "probeAni": "Pointer", "TopItem": "Top",
      "claimButton": "Claim", "stopButton": "Stop", "closeButton": "Close", "watchButton": "Watch"}],
    "children": [{"name": "Coins"},
      {"name": "Reward", "children": [{"name": "TEXT", "components": [{"type": "Label"}]},
                                      {"name": "GOLD", "components": [{"type": "NGUILazyTexture"}]}]},
      {"name": "Wheel", "children": [{"name": "Circle", "children": [)" +
         slots + R"(]}]},
      {"name": "Pointer"}, {"name": "Top", "children": [{"name": "COIN", "components": [{"type": "NGUILazyTexture"}]}]},
      {"name": "Claim"}, {"name": "Stop"}, {"name": "Close"}, {"name": "Watch"}]})";
}

class LuckySpin : public LobbyTest {
 protected:
  LuckySpin() {
    UseTemplate("spin/Popup", Popup());
    mPopup = Spawn("spin/Popup")->GetComponent<LuckySpinPopupHandler>();
    SetGlobalObject("popup", mPopup);
  }

  // The arguments are script text, not values: "popup" names the global set by the fixture.
  static void Call(std::string_view function, std::string_view arguments = "popup") {
    RunScript(Format("LuckySpinPopup.{0}({1})", function, arguments));
  }

  // Names come in the fixed order of this list, each followed by a space, so an expected string
  // needs its trailing space.
  std::string Shown() const {
    std::string shown;
    for (const std::string_view name : {"Top", "Reward", "Claim", "Stop", "Close", "Watch"}) {
      if (mPopup->Owner().Find(name)->IsActiveSelf()) shown += std::string(name) + " ";
    }
    return shown;
  }
  // Brings the angle into the range from -0.5 to 359.5. A wheel resting a hair before zero, at
  // 359.9, reads as -0.1 and so compares well with the 0 degrees of the first slot.
  float WheelAngle() const {
    const float angle =
        std::fmod(mPopup->Owner().Find("Wheel")->GetTransform().LocalEulerAngles().z + 360.f, 360.f);
    return angle > 359.5f ? angle - 360.f : angle;
  }
  // Runs until the prize shows, and returns after how many frames; fails after ten seconds.
  int AwaitPrize() {
    int frames = 0;
    // Events left from an earlier step would end the wait at once, so they must be taken before
    // the spin.
    while (mEvents.empty()) {
      RunFrames();
      if (++frames > kSpinFrames) throw std::runtime_error("no prize");
    }
    return frames;
  }
  std::string Prize() const {
    return std::string(LuckySpinPopupHandler::kItemIds.at(mPopup->ForcedReward()));
  }
  int32_t Count() const { return LuckySpinPopupHandler::kItemCounts.at(mPopup->ForcedReward()); }

  Ref<LuckySpinPopupHandler> mPopup;
};

TEST_F(LuckySpin, EachSlotIsDrawnByItsWeight) {
  // The weights add up to 32, so 32000 draws give about 1000 for each unit of weight: the third
  // slot, with weight 7, should come near 7000.
  constexpr int kDraws = 32000;
  std::array<int, 8> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts.at(mPopup->GetRandomElement());
  const std::array<int, 8> weights{2, 2, 7, 3, 7, 5, 3, 3};
  for (int slot = 0; slot < 8; ++slot) EXPECT_NEAR(counts[slot], weights[slot] * 1000, 250) << slot;
}

TEST_F(LuckySpin, TheSpinSlowsDownOntoTheDrawnSlot) {
  // The curve runs over ten seconds and starts well below zero, which gives the fast opening
  // turns; at four seconds it has reached 0.4 and at ten exactly 1.
  EXPECT_NEAR(mPopup->Progress(0.f), -2.774f, 0.001f);
  EXPECT_FLOAT_EQ(mPopup->Progress(4.f), 0.4f);
  EXPECT_FLOAT_EQ(mPopup->Progress(10.f), 1.f);

  Call("ClickEnterPopup");
  const Ref<SceneObject> slot = mPopup->Owner().Find("Wheel/Circle/coinItem-3");
  EXPECT_EQ(slot->GetComponent<NGUILazyTexture>()->fileUri(), "addons/textures/STORE-04");
  EXPECT_EQ(slot->GetComponent<NGUILazyTexture>()->Height(), 80);
  EXPECT_EQ(M5UIPrefs::FindCallText(slot, "TEXT")->Text(), "x25");
  EXPECT_EQ(Shown(), "Stop Close ");
  RunFrames(45);
  EXPECT_NEAR(WheelAngle(), 90.f, 3.f);  // Idling a quarter turn in 0.75 s.

  for (int spin = 0; spin < 6; ++spin) {
    // The reset lets each round start from the idling wheel, whatever the previous one left on
    // show.
    Call("ClickLuckySpinState");
    Call("ClickStop");
    EXPECT_EQ(Shown(), "");
    // It comes within 0.2 degrees of its end before its ten seconds are out.
    EXPECT_GT(AwaitPrize(), 500);
    // The slots are 45 degrees apart, so index 3 rests at 135. The tolerance of 0.01 is far below
    // the 0.2 degrees at which the spin may end, so the wheel has to be set exactly onto its slot.
    EXPECT_NEAR(WheelAngle(), 45.f * static_cast<float>(mPopup->ForcedReward()), 0.01f);
    EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_LUCKYSPIN_GAINITEM " + Prize()));
    EXPECT_EQ(Shown(), "Top Reward Close ");
    EXPECT_EQ(M5UIPrefs::FindCallText(mPopup->Owner(), "Reward/TEXT")->Text(), "x" + std::to_string(Count()));
    const bool isCoin = Prize() == "Coin";
    const auto counter = M5UIPrefs::FindCallLazySprite(mPopup->Owner(), "Top/COIN");
    EXPECT_EQ(counter->fileUri() == "addons/textures/ICON-GOLD", isCoin);
    EXPECT_EQ(counter->Height(), isCoin ? 72 : 80);
    // The claim button follows the prize by up to 50 frames, after the prize's pop has finished.
    RunFrames(50);
    EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_LUCKYSPIN_CLAIM"));
    EXPECT_EQ(Shown(), "Top Reward Claim Close ");
  }
}

TEST_F(LuckySpin, AClaimHandsThePrizeOverOnceAndOffersAnotherSpin) {
  Call("ClickEnterPopup");
  Call("ClickStop");
  // The frames cover the spin and the pop after it, so the claim button is ready.
  RunFrames(kSpinFrames + 50);
  TakeEvents();
  Call("ClickClaim");
  // The second click comes before a frame has run and must not pay again: one reward event is
  // expected for both.
  Call("ClickClaim");
  EXPECT_THAT(TakeEvents(), ElementsAre(Format("ZAMBRO_LUCKYSPIN_REWARD {0} {1}", Prize(), Count())));
  RunFrames(2);
  // The flying coins are children of Coins while they are under way; the offer of another spin
  // comes once they are gone.
  EXPECT_FALSE(mPopup->Owner().Find("Coins")->Children().empty());
  RunFrames(120);
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_LUCKYSPIN_ONEMORE"));
  EXPECT_TRUE(mPopup->Owner().Find("Coins")->Children().empty());
  Call("SetSpinOneMore");
  EXPECT_EQ(Shown(), "Close Watch ");
  Call("ClickClosePopup");
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_LUCKYSPIN_CLOSE"));

  // The spin after the advert offers no claim, and closing it pays its prize before it closes.
  Call("ClickLuckySpinState", "popup, true");
  EXPECT_TRUE(mPopup->IsSecondChance());
  Call("ClickStop");
  RunFrames(kSpinFrames + 50);
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_LUCKYSPIN_GAINITEM " + Prize()));
  Call("ClickClosePopup");
  EXPECT_THAT(TakeEvents(), ElementsAre(Format("ZAMBRO_LUCKYSPIN_REWARD {0} {1}", Prize(), Count())));
  RunFrames(122);
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_LUCKYSPIN_CLOSE"));
  // Just the boolean true asks for a second chance; the number 1 counts as a plain reset.
  Call("ClickLuckySpinState", "popup, 1");
  EXPECT_FALSE(mPopup->IsSecondChance());
}

// The script hears of the prize at once, and may hide the pop-up before the claim has finished.
TEST_F(LuckySpin, APopupHiddenOnItsPrizeEndsTheClaimQuietly) {
  Call("ClickEnterPopup");
  Call("ClickStop");
  RunFrames(kSpinFrames + 50);
  TakeEvents();
  // This replaces the observer for the test. It records names without their arguments, and it
  // hides the pop-up from inside the reward event, while the close that posted it is still
  // running.
  M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs) {
    mEvents.emplace_back(name);
    if (name == "ZAMBRO_LUCKYSPIN_REWARD") mPopup->Owner().SetActive(false);
  };
  Call("ClickClosePopup");
  RunFrames(150);
  // Neither ZAMBRO_LUCKYSPIN_ONEMORE nor ZAMBRO_LUCKYSPIN_CLOSE may follow: the rest of the claim
  // ends with the hidden pop-up, yet the prize stays marked as gained and no coins are left
  // behind.
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_LUCKYSPIN_REWARD"));
  EXPECT_TRUE(mPopup->IsGain());
  EXPECT_TRUE(mPopup->Owner().Find("Coins")->Children().empty());
}

TEST_F(LuckySpin, AStopIsIgnoredWhileAPrizeIsDrawnAndAResetEndsTheSpin) {
  // Before the pop-up is entered the wheel has its prizes already.
  Call("ClickStop");
  const int32_t prize = mPopup->ForcedReward();
  ASSERT_NE(prize, LuckySpinPopupHandler::kNoReward);
  // 300 frames are five seconds, about the middle of the spin, where further stops must not draw
  // again.
  RunFrames(300);
  for (int i = 0; i < 20; ++i) Call("ClickStop");
  EXPECT_EQ(mPopup->ForcedReward(), prize);
  AwaitPrize();
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_LUCKYSPIN_GAINITEM " + Prize()));
  Call("ClickStop");
  EXPECT_EQ(Shown(), "Top Reward Close ");

  // A reset also ends the prize's pop, which would show the claim button.
  Call("ClickLuckySpinState");
  RunFrames(60);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(Shown(), "Stop Close ");
  Call("ClickStop");
  RunFrames(300);
  // A reset in mid-spin drops the drawn prize and starts the idling anew from zero, which is why
  // 45 frames later the wheel stands at 90 degrees again.
  Call("ClickLuckySpinState");
  EXPECT_EQ(mPopup->ForcedReward(), LuckySpinPopupHandler::kNoReward);
  RunFrames(45);
  EXPECT_NEAR(WheelAngle(), 90.f, 3.f);
  // Waiting out a whole spin shows that the abandoned one does not deliver its prize late.
  RunFrames(kSpinFrames);
  EXPECT_THAT(TakeEvents(), IsEmpty());

  // Anything but the pop-up is ignored.
  for (const std::string_view function : {"ClickStop", "ClickEnterPopup", "ClickClaim", "ClickClosePopup",
                                          "ClickLuckySpinState", "SetSpinOneMore"}) {
    Call(function, "nil");
    Call(function, "42");
  }
  RunFrames(3);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace zambro::test
