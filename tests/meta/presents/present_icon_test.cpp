/*
 * Starts a second flight on an icon that is still flying, and hands an icon back in mid-flight, to
 * check which flights go on. The result is read from whether the icon is still active, as a
 * finished flight hands it back to the pool, and from whether its place and scale change. Time
 * passes in frames, 60 to the second.
 */
#include "meta/presents/present_icon.h"

#include "puzzle/board/board_test.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro::test {
namespace {

using Flight = void (PresentIcon::*)(const PresentObject&, float);

constexpr float kSeconds = 2.f;
constexpr int kFramesPerSecond = 60;

class PresentIconFlights : public BoardTest {
 protected:
  // Null when nothing could be spawned, so callers assert on it before they fly it.
  Ref<PresentIcon> SpawnIcon() {
    const Ref<SceneObject> object = PrefabPoolExtensions::SpawnGameObject(SlidePuzzle::GetEffectParentCtrl(),
                                                                          "Game/Effect/GemIconPresent");
    return object ? object->GetComponent<PresentIcon>() : nullptr;
  }

  static void Fly(const Ref<PresentIcon>& icon, Flight flight) { ((*icon).*flight)(mGems, kSeconds); }

  static inline const PresentObject mGems{.GemAmount = 12};
};

// A second flight starts half a second into the first, which ends after two seconds and then hands the
// icon back, unless the second cancelled it. The second ends half a second later.
TEST_F(PresentIconFlights, OnlyTheBricksFlightLeavesAnOlderOneFlying) {
  const auto toPanel = &PresentIcon::BlockToPanelPrepare;
  const auto toPopup = &PresentIcon::BlockToPopupPrepare;
  const auto popupToPanel = &PresentIcon::PopupToPanelPrepare;
  const auto toReward = &PresentIcon::PanelToPresentPrepare;
  struct Case {
    Flight first;
    Flight second;
    bool firstGoesOn;
  };
  const std::vector<Case> cases{
      {toPopup, toPanel, true},
      {toReward, toPanel, true},
      {toPanel, toPopup, false},
      {toPanel, popupToPanel, false},
      {toPanel, toReward, false},
      {toPopup, toReward, false},
      // A flight from the popup has no id, so nothing later finds it.
      {popupToPanel, toReward, true},
      {popupToPanel, toPopup, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Ref<PresentIcon> icon = SpawnIcon();
    ASSERT_TRUE(icon);
    Fly(icon, cases[i].first);
    RunFrames(kFramesPerSecond / 2);
    Fly(icon, cases[i].second);
    // After 30 frames, these 105 make 2.25 seconds, between the end of the first flight at 2 and
    // of the second at 2.5: an inactive icon means that the first went on to its end.
    RunFrames(kFramesPerSecond * 7 / 4);
    EXPECT_EQ(icon->Owner().IsActiveSelf(), !cases[i].firstGoesOn);
    RunFrames(kFramesPerSecond);
    EXPECT_FALSE(icon->Owner().IsActiveSelf());
  }
}

TEST_F(PresentIconFlights, AnIconHandedBackEarlyStopsWhereItIs) {
  // The second of these has no id, so handing back must also stop a flight that cannot be found by
  // one.
  for (const Flight flight : {&PresentIcon::BlockToPanelPrepare, &PresentIcon::PopupToPanelPrepare}) {
    const Ref<PresentIcon> icon = SpawnIcon();
    ASSERT_TRUE(icon);
    icon->GetTransform().SetPosition({1.f, 1.f, 0.f});
    Fly(icon, flight);
    RunFrames(kFramesPerSecond);
    PrefabPoolExtensions::EffectCache(icon->Owner());
    const Vec3 position = icon->GetTransform().Position();
    const Vec3 scale = icon->GetTransform().LocalScale();
    // Long enough for the flight to reach its end, had it gone on.
    RunFrames(kFramesPerSecond);
    EXPECT_EQ(icon->GetTransform().Position(), position);
    EXPECT_EQ(icon->GetTransform().LocalScale(), scale);
  }
}

}  // namespace
}  // namespace zambro::test
