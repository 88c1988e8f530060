// The gems of a bonus brick, and a present's way from its brick to the player.
#include <array>
#include <functional>
#include <map>
#include <utility>

#include "board_view/effects/trail_particle_player.h"
#include "board_view/hud/rising_point.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "meta/presents/present_icon.h"
#include "meta/presents/present_manager.h"
#include "platform/device/files.h"
#include "platform/widgets/label.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/boosters/booster_manager.h"
#include "puzzle/scoring/score_manager.h"
#include "tables/localization/localization.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

// Each entry is as likely as any other.
constexpr std::array kGemDraws{1, 1, 1, 1, 1, 2, 2, 3, 3, 4};
// In board units above the brick's foot.
constexpr float kStartHeight = 20.f;
// Also the delay in AfterFlight, so that a reward is credited as its icon's flight time ends.
constexpr float kFlightSeconds = 2.f;
constexpr float kPanelEntrySeconds = 1.4f;

constexpr int kGemPictureSize = 112;
constexpr int kBoosterPictureSize = 128;
constexpr int kRewardFontSize = 36;

// The game whose present is on its way to the player.
std::optional<GameStamp> gPayout;

using Flight = void (PresentIcon::*)(const PresentObject&, float);

// False when there is no icon to be had.
bool Fly(Flight flight, const PresentObject& present, Vec3 start) {
  const Ref<SceneObject> object =
      PrefabPoolExtensions::SpawnGameObject(SlidePuzzle::GetEffectParentCtrl(), "Game/Effect/GemIconPresent");
  const Ref<PresentIcon> icon = object ? object->GetComponent<PresentIcon>() : nullptr;
  if (!icon) return false;
  if (object->GetComponent<RFX4_TrailParticlePlayer>()) {
    object->GetTransform().SetPosition(start);
    object->GetTransform().SetRotation(kNoRotation);
  }
  ((*icon).*flight)(present, kFlightSeconds);
  return true;
}

// Without the brick's object the icon starts at the board's centre.
bool FlyFromBrick(Flight flight, const PresentObject& present, int32_t brickId) {
  const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(brickId);
  // With Pix2InvScrHeight at 0.01 the lift is 20 * 0.01 = 0.2 world units.
  const Vec3 lift{0.f, kStartHeight * BrickConstants::Pix2InvScrHeight, 0.f};
  return Fly(flight, present,
             brick ? brick->GetTransform().Position() + lift : SlidePuzzle::GetBoardCenterAdPosition());
}

// What is still flying to the player, by flight.
std::map<int64_t, std::function<void()>> gInAir;
int64_t gLastFlight = 0;

// What the player has earned is paid whatever becomes of the game, and paid at once if the app goes first.
void AfterFlight(std::function<void()> pay) {
  // A payout waits in gInAir under this number and can be run by the timer below or by
  // PayFlightsInAir. Whichever takes it out of the map runs it, so it is paid once.
  const int64_t flight = ++gLastFlight;
  gInAir.emplace(flight, std::move(pay));
  TaskCoroutine::Run(Routine(), kFlightSeconds, [flight] {
    const auto found = gInAir.find(flight);
    if (found == gInAir.end()) return;
    // Taken out of the map before it runs, so a payout that itself touches gInAir cannot meet its
    // own entry.
    const std::function<void()> landed = std::move(found->second);
    gInAir.erase(found);
    landed();
  });
}

void OfferOnPanel() {
  SlidePuzzle::PresentAdBlockUiPrepare();
  for (const auto& [seconds, step] : {std::pair{kPanelEntrySeconds, &SlidePuzzle::ShowPresentAdBlockUi},
                                      std::pair{kFlightSeconds, &SlidePuzzle::PresentAdBlockUiCountDown}}) {
    // Both delays count from now: the panel shows after 1.4 seconds, and its countdown starts at
    // 2, which is 0.6 later. Each step asks for the present again, because it may have been
    // claimed in the meantime.
    GameStamp().After(seconds, [step] {
      if (ScoreManager::GetUnclaimedPresent()) step();
    });
  }
}

void Credit(const PresentObject& present) {
  if (present.PresentObjectType == PresentObjectType::Gem) {
    M5UI2DParent::CallOnEvent("ZAMBRO_ADD_GOLD", {present.GemAmount});
    return;
  }
  BoosterItem* item = present.BoosterType ? GameSave::FindBoosterItem(*present.BoosterType) : nullptr;
  // A booster present without a type, or with one for which the save has no item, adds nothing.
  if (item == nullptr) return;
  item->Count = WrappingAdd(item->Count, 1);
  try {
    GameSave::SaveGameBoostersList();
  } catch (const FileError& error) {
    FWDebugUtil::Exception(error);  // The scripts still hear of it, and keep the count in their own save.
  }
  BoosterManager::CheckAmountOfBoosterButtonStatus(item, true);
}

// Empty for a booster present that has no type, since an empty optional equals none of the types.
std::string_view PictureOf(const PresentObject& present) {
  if (present.PresentObjectType == PresentObjectType::Gem) return "addons/textures/ICON-GOLD";
  if (present.BoosterType == BoosterTypeEnum::WrenchBoard) return "png/Booster-Smasher";
  if (present.BoosterType == BoosterTypeEnum::CleanColor) return "png/Booster-Ghost";
  if (present.BoosterType == BoosterTypeEnum::BlowingBrick) return "png/Booster-Electric";
  return {};
}

}  // namespace

void ScoreManager::SetEarnedGem(int32_t brickId) {
  // One gem comes up in 5 of 10 draws, two and three in 2 each, and four in 1: on average 1.9 gems
  // a brick.
  PopGemAnimationFromBlock(kGemDraws[rng::Range(0, static_cast<int32_t>(kGemDraws.size()))], brickId);
}

// The result of the flight is not looked at: the gems are credited after the flight time even if
// no icon could be shown.
void ScoreManager::PopGemAnimationFromBlock(int32_t gems, int32_t brickId) {
  const PresentObject reward{.GemAmount = gems};
  FlyFromBrick(&PresentIcon::PanelToPresentPrepare, reward, brickId);
  AfterFlight([reward] { Credit(reward); });
}

std::optional<PresentObject> ScoreManager::GetUnclaimedPresent() {
  // The present stays in the save until its flight lands. Hiding it while gPayout holds the stamp
  // of this game keeps it from being offered or claimed a second time; a stamp left from another
  // game hides nothing.
  return gPayout && gPayout->IsSameGame() ? std::nullopt : GameSave::GetInstance().mCurrentPresentObject;
}

void ScoreManager::SetEarnedPresentBlock(int32_t brickId) {
  const std::optional<PresentObject> present = GetUnclaimedPresent();
  if (!present) return;
  if (PresentManager::DecideForPresentBlockPopup()) {
    PopPresentGemAnimationFromBlockToPopup(*present, brickId);
  } else {
    PopPresentGemAnimationFromBlock(*present, brickId);
  }
}

void ScoreManager::PopPresentGemAnimationFromBlock(const PresentObject& present, int32_t brickId) {
  // Stored first, because the steps of OfferOnPanel read the present back from the save and do
  // nothing without one.
  GameSave::GetInstance().mCurrentPresentObject = present;
  FlyFromBrick(&PresentIcon::BlockToPanelPrepare, present, brickId);
  OfferOnPanel();
}

void ScoreManager::PopPresentGemAnimationFromBlockToPopup(const PresentObject& present, int32_t brickId) {
  GameSave::GetInstance().mCurrentPresentObject = present;
  // Only when there is no icon is the event sent from here, after the time that the flight would
  // have taken.
  if (FlyFromBrick(&PresentIcon::BlockToPopupPrepare, present, brickId)) return;
  GameStamp().After(kFlightSeconds, [] { M5UI2DParent::CallOnEvent("ZAMBRO_PRESENT_POPUP"); });
}

void ScoreManager::PopPresentGemAnimationFromPopupToPresentPanel(const PresentObject& present) {
  GameSave::GetInstance().mCurrentPresentObject = present;
  Fly(&PresentIcon::PopupToPanelPrepare, present, SlidePuzzle::GetBoardCenterAdPosition());
  OfferOnPanel();
}

void ScoreManager::PopPresentGemAnimationFromPresentPanel(const PresentObject& present) {
  const GameStamp game;
  // Set before the flight starts, so that from here on GetUnclaimedPresent finds nothing in this
  // game, and another call of PayPendingPresent does nothing.
  gPayout = game;
  Fly(&PresentIcon::PanelToPresentPrepare, present, SlidePuzzle::GetBoardCenterAdPosition());
  AfterFlight([game, present] {
    // If another game has begun by now, the stored present and gPayout may belong to that one, so
    // both are left alone. The credit below is given either way.
    if (game.IsSameGame()) {
      gPayout.reset();
      GameSave::GetInstance().mCurrentPresentObject.reset();
      // The present is cleared and the progress saved before the credit, so the saved game no
      // longer offers what has been paid.
      GameSave::GetInstance().SaveGameProgress();
    }
    Credit(present);
  });
}

void ScoreManager::PayPendingPresent() {
  const std::optional<PresentObject> present = GetUnclaimedPresent();
  if (!present) return;
  PopPresentGemAnimationFromPresentPanel(*present);
  PresentManager::TrackRewardAdWatchedTimePiggyBank();
}

void ScoreManager::PayFlightsInAir() {
  // The exchange empties the map before the first payout runs. Timers that fire later find no
  // entry and end quietly, and a flight that a payout starts goes into the fresh map without
  // disturbing this loop. Payouts run in the order in which their flights began.
  for (auto& [flight, pay] : std::exchange(gInAir, {})) pay();
}

void ScoreManager::PresentAdPopupPrepare(Ref<SceneObject> popup) {
  // Reads the save directly rather than through GetUnclaimedPresent, so the popup can still be
  // filled while the present is being paid out. Without a present, the picture and count stay as
  // they are, and only the text is set.
  if (const std::optional<PresentObject>& present = GameSave::GetInstance().mCurrentPresentObject) {
    const bool isGems = present->PresentObjectType == PresentObjectType::Gem;
    if (const Ref<NGUILazyTexture> image = M5UIPrefs::FindCallLazySprite(popup, "Image")) {
      const int size = isGems ? kGemPictureSize : kBoosterPictureSize;
      image->SetFileUri(PictureOf(*present));
      image->SetDimensions(size, size);
    }
    if (const Ref<Label> count = M5UIPrefs::FindCallText(popup, "COUNT")) {
      // Five gems read "x5"; a booster reads "x1" whatever GemAmount holds.
      count->SetText("x" + std::to_string(isGems ? present->GemAmount : 1));
    }
  }
  if (const Ref<Label> text = M5UIPrefs::FindCallText(popup, "TEXT")) {
    text->SetText(MBLocalization::Text("text_app.PresentAdClaimText"));
  }
}

void ScoreManager::PopPresentGemText(Vec3 position, int32_t amount) {
  const Ref<RisingPointCtrl> rising = RisingPointCtrl::Create(SlidePuzzle::GetRisingPointCtrl());
  // Without a rising label the text is simply not shown; no reward depends on it, since Credit
  // does the paying.
  if (!rising) return;
  rising->GetTransform().SetPosition(position);
  rising->SetData("+" + std::to_string(amount), Color::White(), RisingPointCtrl::kBlueOutline);
  RisingPointCtrl::SetL18nFont(rising->mRisingText, kRewardFontSize);
}

}  // namespace zambro
