/*
 * Plays the electric orb's show and turns its target into a blowing brick. Begin stamps the
 * target, starts the orb's flight and schedules the strike separately, so the strike does not
 * depend on the orb. ElectrifyTargetBrickCallback then changes the brick's record and hands the
 * brick to the puzzle for removal. The component on the orb drives the ground effect alongside,
 * and Finish gives the orb back.
 */
#include "board_view/boosters/electric_show.h"

#include "board_view/bricks/brick_widget.h"
#include "core/logging/log.h"
#include "platform/serial/fields.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/slide_puzzle.h"
#include "services/audio/audio_manager.h"

namespace zambro {
namespace {

constexpr float kApproachSeconds = 1.f;
constexpr float kChargeSeconds = 2.f;
constexpr float kDropSeconds = 0.2f;
// The strike falls at 1 + 2 + 0.2 = 3.2 s, which leaves 0.2 s before the orb is handed back. A
// change to one of the phases must keep this total above their sum.
constexpr float kShowSeconds = 3.4f;
constexpr float kGroundGrowthSeconds = 0.5f;

const Vec3 kChargedScale{1.6f, 1.6f, 1.f};
const Vec3 kGroundScale{24.f, 24.f, 1.f};
constexpr float kShakeDegrees = 10.f;
constexpr int32_t kOrbSound = 701;

}  // namespace

void ElectricBoosterCtrl::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("PrefabElectricGround", PrefabElectricGround);
}

void ElectricBoosterCtrl::OnCreate() {
  // Noted at creation, before any growth: a used orb may come back with its ground still enlarged,
  // and each show must start from this scale.
  if (PrefabElectricGround) mElectricScale = PrefabElectricGround->GetTransform().LocalScale();
}

// Keeps a growth still waiting or running from going on after the orb is switched off.
void ElectricBoosterCtrl::OnDisable() { tween::Kill(StringIdForElectricGround); }

void ElectricBoosterCtrl::Prepare() const {
  if (PrefabElectricGround) PrefabElectricGround->SetActive(false);
}

void ElectricBoosterCtrl::ActivateElectricity() const {
  if (PrefabElectricGround) PrefabElectricGround->SetActive(true);
}

void ElectricBoosterCtrl::ScaleElectricEffectDown(float DelayTime, float actionTime) const {
  if (!PrefabElectricGround) return;
  // The old growth is stopped before the scale is reset, or it would go on writing to the same
  // transform. The new one runs from the resting scale to kGroundScale.
  tween::Kill(StringIdForElectricGround);
  Transform& ground = PrefabElectricGround->GetTransform();
  ground.SetLocalScale(mElectricScale);
  tween::Scale(ground, kGroundScale, actionTime)
      .SetEase(Ease::InQuad)
      .SetDelay(DelayTime)
      .SetId(StringIdForElectricGround);
}

// With spendsWhileBusy set, End pays for the booster before it takes the busy mark off.
AnimationElectricBooster::AnimationElectricBooster()
    : AnimationItemBooster({.booster = BoosterTypeEnum::BlowingBrick,
                            .mark = AnimationTypeEnum::BoosterBlowing,
                            .analyticsId = 1,
                            .spendsWhileBusy = true}) {}

std::optional<float> AnimationElectricBooster::Begin() {
  FWDebugUtil::Log("Play Blowing Booster Animation");
  mTarget = GameStamp(mTargetBrickGameObject);
  // A null target ends the show here, before any sound or orb, and costs nothing.
  if (!mTarget) return std::nullopt;

  AudioSourceMgr::PlaySound(kOrbSound, AudioSourceMgr::PlayMode::Frame);
  if (const Ref<SceneObject> orb = SpawnAt("ElectricBooster")) {
    const Vec3 halfCell{0.f, BrickConstants::WorldCellSize() * 0.5f, 0.f};
    Fly(*orb, mTargetBrickGameObject->GetTransform().Position() + halfCell);
  }
  // Scheduled outside the orb's block, so the brick is struck on time even when no orb could be
  // spawned.
  After(kApproachSeconds + kChargeSeconds + kDropSeconds, [this] { ElectrifyTargetBrickCallback(); });
  return kShowSeconds;
}

void AnimationElectricBooster::Fly(SceneObject& orb, Vec3 target) {
  mOrb = GameStamp(orb);
  if (const auto ground = orb.GetComponent<ElectricBoosterCtrl>()) {
    ground->Prepare();
    // The growth is delayed by the same 1 s after which the ground is shown, so it appears at its
    // resting scale and reaches full size at 1.5 s.
    ground->ScaleElectricEffectDown(kApproachSeconds, kGroundGrowthSeconds);
    mOrb.After(kApproachSeconds, [ground] { ground->ActivateElectricity(); });
  }

  Transform& transform = orb.GetTransform();
  // Each Join runs along with the Append before it: move and swell from 0 to 1 s, shake to 3 s,
  // drop and shrink to 3.2 s. The landing thus meets the strike that Begin scheduled.
  StartSequence(transform, mStringIdForElectric)
      .Append(tween::Move(transform, SlidePuzzle::GetBoardCenterAdPosition(), kApproachSeconds)
                  .SetEase(Ease::InOutQuart))
      .Join(tween::Scale(transform, kChargedScale, kApproachSeconds).SetEase(Ease::InCirc))
      .Append(tween::ShakeRotation(transform, Vec3(kShakeDegrees), kChargeSeconds))
      .Append(tween::Move(transform, target, kDropSeconds).SetEase(Ease::InCirc))
      .Join(tween::Scale(transform, 1.f, kDropSeconds).SetEase(Ease::InCirc));
}

// The target turns electric first, so it neither scores nor pays.
void AnimationElectricBooster::ElectrifyTargetBrickCallback() {
  // The brick was chosen 3.2 s earlier and may have gone since. Without a widget or a record
  // nothing is changed, and the booster is not spent.
  const Ref<BrickWidget> widget = mTarget ? mTarget.Get()->GetComponent<BrickWidget>() : nullptr;
  BrickFeature* record = widget ? SlidePuzzle::GetBrickFeature(widget->BrickOnlyID) : nullptr;
  if (record == nullptr) return;
  record->mBrickType = BrickTypeEnum::Blowing;
  // Set before the removal, so the booster is counted as used even if that call fails part way.
  mHasChangedBoard = true;
  SlidePuzzle::mainInstance->RemoveOneBlowingBrick(widget->BrickOnlyID);
}

void AnimationElectricBooster::Finish() { PrefabPoolExtensions::EffectCache(mOrb.Get()); }

}  // namespace zambro
