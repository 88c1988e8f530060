/*
 * Dresses a pooled icon as gems or a booster and flies it between the bricks, the board's centre,
 * the side panel and the place of the reward. Each flight sets the sprite and starting scale, then
 * builds a tween sequence whose completion returns the icon to the pool. Three of the flights
 * share the icon's tween id and can be cancelled by it; the one from the popup to the panel is
 * reached only through its stored handle. Disabling the icon stops both kinds. The caller must
 * have put the icon at its starting point, since the flights set only where it goes.
 */
#include "meta/presents/present_icon.h"

#include <utility>

#include "platform/render/sprite_renderer.h"
#include "platform/serial/fields.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/boosters/booster_manager.h"
#include "puzzle/scoring/score_manager.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "services/audio/audio_manager.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr int32_t kRewardSound = 523;
constexpr int32_t kCentreSound = 524;
constexpr int32_t kDepartureSound = 529;

constexpr float kSmall = 0.4f;
constexpr float kTiny = 0.2f;
constexpr float kRewardZ = -10.f;

Vec3 Flat(float scale) { return {scale, scale, 1.f}; }

void PlaySound(int32_t sound) { AudioSourceMgr::PlaySound(sound, AudioSourceMgr::PlayMode::Frame); }

// Gems fly to the gem counter and a booster to its own button. A booster without a type, or whose
// button is not found, falls back to the world's origin.
Vec3 RewardPosition(const PresentObject& present) {
  if (present.PresentObjectType == PresentObjectType::Gem) return SlidePuzzle::GetDiamondAdPosition();
  const Ref<SceneObject> button =
      present.BoosterType ? BoosterManager::GetBoosterButton(*present.BoosterType) : nullptr;
  return button ? button->GetTransform().Position() : Vec3(0.f);
}

}  // namespace

void PresentIcon::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("BonusGem", BonusGem);
  field("BlowingSprite", BlowingSprite);
  field("CleanColorSprite", CleanColorSprite);
  field("WrenchSprite", WrenchSprite);
}

void PresentIcon::PrepareImage(const PresentObject& present) const {
  const Ref<SpriteRenderer> image = M5UIPrefs::FindCallSpriteRenderer(Owner(), "Image");
  if (!image) return;
  if (present.PresentObjectType == PresentObjectType::Gem) {
    image->SetSprite(BonusGem);
  } else if (present.BoosterType == BoosterTypeEnum::WrenchBoard) {
    image->SetSprite(WrenchSprite);
  } else {
    // The last branch takes all that is left, so a booster present without a type also gets the
    // blowing sprite.
    image->SetSprite(present.BoosterType == BoosterTypeEnum::CleanColor ? CleanColorSprite : BlowingSprite);
  }
}

// The id and the transform do not lead to the unnamed sequence, so its handle has to be killed as
// well.
void PresentIcon::StopFlight() const {
  CancelEarlierFlights();
  mUnnamedFlight.Kill();
}

void PresentIcon::CancelEarlierFlights() const {
  tween::Kill(GetTransform());
  tween::Kill(StringIdForMoveTarget);
}

// The icon goes back to the pool before `onArrival` runs, so the callback must not rely on the
// icon. The callbacks passed in this class hold copied values or nothing at all.
TweenSequence PresentIcon::NamedFlight(std::function<void()> onArrival) {
  return tween::Sequence()
      .SetId(StringIdForMoveTarget)
      .OnComplete({this, [this, onArrival = std::move(onArrival)] {
                     PrefabPoolExtensions::EffectCache(Owner());
                     if (onArrival) onArrival();
                   }});
}

// `start` and `end` are seconds from the beginning of the sequence, not lengths. Move and scale
// are inserted at the same moment and last `end - start`, so they arrive together, wherever the
// appended steps have got to.
void PresentIcon::InsertWayToPanel(const TweenSequence& flight, float start, float end, Vec3 scale) const {
  flight
      .Insert(start, tween::Move(GetTransform(), SlidePuzzle::GetPresentAdPosition(), end - start)
                         .SetEase(Ease::OutCirc))
      .Insert(start, tween::Scale(GetTransform(), scale, end - start).SetEase(Ease::InOutQuad));
}

// The brick's flight does not cancel an older one: it always starts on an icon fresh from the pool.
void PresentIcon::BlockToPanelPrepare(const PresentObject& present, float seconds) {
  PlaySound(kDepartureSound);
  PrepareImage(present);
  GetTransform().SetLocalScale(Flat(kSmall));
  // With `seconds` at 1, the icon reaches the centre at 0.3 and sounds there, rests until 0.5 and
  // reaches the panel at 1.0.
  const float toCentre = seconds * 0.3f;
  const TweenSequence flight =
      NamedFlight()
          .Append(tween::Scale(GetTransform(), 1.f, toCentre).SetEase(Ease::OutCirc))
          .Join(tween::Move(GetTransform(), SlidePuzzle::GetBoardCenterAdPosition(), toCentre)
                    .SetEase(Ease::Linear))
          .AppendCallback({this, [] { PlaySound(kCentreSound); }});
  InsertWayToPanel(flight, seconds * 0.5f, seconds, Vec3(kSmall));
}

void PresentIcon::BlockToPopupPrepare(const PresentObject& present, float seconds) {
  PrepareImage(present);
  // Cancelling has to come before NamedFlight: the new sequence carries the same id and would be
  // killed with the old ones.
  CancelEarlierFlights();
  GetTransform().SetLocalScale(Vec3(kTiny));
  const auto askForPopup = [] {
    M5UI2DParent::CallOnEvent("ZAMBRO_PRESENT_POPUP");
    PlaySound(kCentreSound);
  };
  const float toCentre = seconds * 0.4f;
  NamedFlight(askForPopup)
      .Append(tween::Scale(GetTransform(), 1.f, toCentre).SetEase(Ease::OutCirc))
      .Join(tween::Move(GetTransform(), SlidePuzzle::GetBoardCenterAdPosition(), toCentre))
      .AppendInterval(seconds - toCentre);
}

// This flight has no id, so a later flight on the same icon does not cancel it. Only handing the icon back
// does, through the handle kept here: else it would go on moving the icon's next use.
void PresentIcon::PopupToPanelPrepare(const PresentObject& present, float seconds) {
  constexpr float kGrowthSeconds = 0.1f;
  PrepareImage(present);
  GetTransform().SetLocalScale(Flat(kTiny));
  CancelEarlierFlights();
  mUnnamedFlight = tween::Sequence()
                       .Append(tween::Scale(GetTransform(), 1.f, kGrowthSeconds).SetEase(Ease::InCirc))
                       .OnComplete({this, [this] { PrefabPoolExtensions::EffectCache(Owner()); }});
  // The growth takes 0.1 seconds however long the flight is. It is over before the way to the
  // panel starts as long as `seconds` is at least 0.25, since 0.4 of that is 0.1; in a shorter
  // flight the two scale tweens overlap.
  InsertWayToPanel(mUnnamedFlight, seconds * 0.4f, seconds, Flat(kSmall));
}

void PresentIcon::PanelToPresentPrepare(const PresentObject& present, float seconds) {
  PrepareImage(present);
  Vec3 target = RewardPosition(present);
  // The depth is set before `target` is copied into the callback, so the icon and the amount that
  // pops up use the same z.
  target.z = kRewardZ;
  // Gems start small and swell to full size in the first 30 percent of the flight. A booster
  // starts at full size, so that step only holds it there; both shrink for the remaining 70
  // percent.
  GetTransform().SetLocalScale(Vec3(present.PresentObjectType == PresentObjectType::Gem ? kSmall : 1.f));
  CancelEarlierFlights();
  const auto showAmount = [target, amount = present.GemAmount] {
    PlaySound(kRewardSound);
    ScoreManager::PopPresentGemText(target, amount);
  };
  const float growth = seconds * 0.3f;
  NamedFlight(showAmount)
      .Insert(0.f, tween::Move(GetTransform(), target, seconds).SetEase(Ease::InQuad))
      .Insert(0.f, tween::Scale(GetTransform(), 1.f, growth).SetEase(Ease::OutCubic))
      .Insert(growth, tween::Scale(GetTransform(), Flat(kSmall), seconds - growth).SetEase(Ease::InCubic));
}

}  // namespace zambro
