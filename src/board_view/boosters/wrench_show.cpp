/*
 * Cuts long bricks into shorter ones and shows the cuts one at a time. Begin lists the targets,
 * and CutAndFly builds one flight over all of them, cutting each brick in the matrix as it goes
 * and scheduling its Strike for the wrench's arrival. Until that strike the old widget stands in
 * for pieces that already exist in the save. Strike swaps the widget for the pieces' own. The
 * tweens and the strikes are separate timers, and DepartureTime keeps them in step.
 */
#include "board_view/boosters/wrench_show.h"

#include "board_view/bricks/brick_widget.h"
#include "board_view/skins/skin_manager.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/serial/fields.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/slide_puzzle.h"
#include "resources/pools/sprite_pool.h"
#include "services/audio/audio_manager.h"

namespace zambro {
namespace {

// The flight from the button to the board, and the pause after it.
constexpr float mTimeInitial = 1.5f;
constexpr float mTimeStarEffect = 0.5f;
// The flight to each brick, and the stay on it.
constexpr float mTimeIntervalPerBrick = 0.8f;
constexpr float mTimeOnBrick = 0.2f;

constexpr float kEntryScale = 1.4f;
// In cells: from the board's centre, and above a brick's foot.
const Vec3 kEntryOffset{-0.5f, -1.f, 0.f};
// Aims the wrench at 0.64 of a cell above the brick's foot, at whatever size a cell has.
const Vec3 kAimOffset{0.f, 0.64f, 0.f};

constexpr int32_t kEntrySound = 703;
constexpr int32_t kStrikeSound = 704;

using Patterns = std::vector<std::vector<int32_t>>;
// Each pattern must add up to the length of the brick it is for, since the pieces take over
// exactly its cells.
const Patterns mSmashed2Block{{1, 1}};
const Patterns mSmashed3Block{{1, 2}, {2, 1}, {1, 1, 1}};
const Patterns mSmashed4Block{{1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {2, 2}, {1, 1, 1, 1}};

// When the wrench leaves for that target; for the one after the last, when the show ends.
float DepartureTime(size_t target) {
  // The first target's departure is at 1.5 + 0.5 = 2 s and each later one follows 1 s after, so
  // with three targets they are at 2, 3 and 4 s and the show ends at 5 s.
  return mTimeInitial + mTimeStarEffect + static_cast<float>(target) * (mTimeIntervalPerBrick + mTimeOnBrick);
}

void Restart(Ref<SceneObject> effect) {
  if (!effect) return;
  // Switching the object off first makes an effect that is already on start afresh.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

void WrenchBoosterCtrl::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("EffectStar", EffectStar);
  field("EffectHitStar", EffectHitStar);
}

void WrenchBoosterCtrl::OnCreate() { mAnimatorCtrl = GetComponent<Animator>(); }

void WrenchBoosterCtrl::Prepare() const {
  // The animator is stopped before the sprite is set, so that it does not replace the first pose
  // during the flight in.
  if (mAnimatorCtrl) mAnimatorCtrl->SetEnabled(false);
  if (const auto picture = GetComponent<SpriteRenderer>()) {
    picture->SetSprite(AssetPoolSprite::GetSprite("Smasher", "cekic_kareler_0"));
  }
}

void WrenchBoosterCtrl::ActivateSmasher() const {
  if (mAnimatorCtrl) mAnimatorCtrl->SetEnabled(true);
}

AnimationWrenchBlock::AnimationWrenchBlock()
    : AnimationItemBooster({.booster = BoosterTypeEnum::WrenchBoard,
                            .mark = AnimationTypeEnum::BoosterSmashBlocks,
                            .analyticsId = 3}) {}

std::vector<PlacedBrick> AnimationWrenchBlock::IdentifyTargetBrickIdList() {
  std::vector<PlacedBrick> bricks = board::Bricks(GameSave::GetInstance().mBoardMatrix);
  // Drops bricks of one cell, bricks that are not of the normal type and bricks without a record
  // or a widget. CutAndFly and Cut use a target's object and record untested, so they rely on this
  // filter.
  std::erase_if(bricks, [](const PlacedBrick& brick) {
    const BrickFeature* record = SlidePuzzle::GetBrickFeature(brick.id);
    return brick.Length() == 1 || record == nullptr || record->mBrickType != BrickTypeEnum::Normal ||
           !SlidePuzzle::FindBrickWidget(brick.id);
  });
  return bricks;
}

std::vector<int32_t> AnimationWrenchBlock::GetSmashedBlockPattern(int32_t brickScale) {
  const auto draw = [](const Patterns& patterns) {
    // The upper bound is exclusive, so each pattern of a list can be drawn: for length 3 the index
    // is 0, 1 or 2.
    return patterns[rng::Range(0, static_cast<int32_t>(patterns.size()))];
  };
  switch (brickScale) {
    case 2: return draw(mSmashed2Block);
    case 3: return draw(mSmashed3Block);
    case 4: return draw(mSmashed4Block);
    // An empty pattern would have Cut drop the record and place no pieces, so only lengths 2 to 4
    // may be cut.
    default: return {};
  }
}

std::optional<float> AnimationWrenchBlock::Begin() {
  const std::vector<PlacedBrick> targets = IdentifyTargetBrickIdList();
  if (targets.empty()) return std::nullopt;
  AudioSourceMgr::PlaySound(kEntrySound, AudioSourceMgr::PlayMode::Frame);

  // Without the object or its component no brick is cut, mHasChangedBoard stays false and the
  // booster is not spent.
  if (const Ref<SceneObject> object = SpawnAt("WrenchBooster/FullSprite")) {
    object->SetName("WrenchBoosterPrefab");
    mWrench = GameStamp(object);
    // An exception that left Begin would make the base class end the show at once, ahead of the
    // strikes already scheduled. Caught here, the show keeps its full length.
    try {
      if (const auto wrench = object->GetComponent<WrenchBoosterCtrl>()) CutAndFly(*wrench, targets);
    } catch (const std::exception& error) {
      FWDebugUtil::Exception(error);  // The bricks that are already cut still need their strikes.
    }
  }
  return DepartureTime(targets.size());
}

void AnimationWrenchBlock::CutAndFly(WrenchBoosterCtrl& wrench, const std::vector<PlacedBrick>& targets) {
  if (wrench.EffectHitStar) wrench.EffectHitStar->SetActive(false);
  Restart(wrench.EffectStar);
  wrench.Prepare();

  Transform& transform = wrench.GetTransform();
  const float cell = BrickConstants::WorldCellSize();
  const Vec3 entry = SlidePuzzle::GetBoardCenterAdPosition() + kEntryOffset * cell;
  // Insert takes times from the start of the sequence, which lets the flights line up with the
  // strikes. At 2 s the wrench begins to shrink back from 1.4 to 1 and to swing; that callback
  // refers to the component, so it is bound to this use of the wrench.
  const TweenSequence flight =
      StartSequence(transform, StringIdForSmasher)
          .Insert(0.f, tween::Move(transform, entry, mTimeInitial).SetEase(Ease::OutCirc))
          .Insert(0.f, tween::Scale(transform, kEntryScale, mTimeInitial).SetEase(Ease::OutQuad))
          .Insert(DepartureTime(0), tween::Scale(transform, 1.f, mTimeIntervalPerBrick))
          .InsertCallback(DepartureTime(0), mWrench.Bind([&wrench] { wrench.ActivateSmasher(); }));

  for (size_t i = 0; i < targets.size(); ++i) {
    // The old brick's object is looked up before Cut removes the record, and its stamp goes along
    // to the strike.
    const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(targets[i].id);
    const Vec3 aim = brick->GetTransform().Position() + kAimOffset * cell;
    flight.Insert(DepartureTime(i), tween::Move(transform, aim, mTimeIntervalPerBrick));
    // Cut runs now, as the lambda is built, and not when the strike comes. The matrix is therefore
    // complete at the start, while the strikes follow at 2.8 s, 3.8 s and so on, 0.2 s before the
    // next departure.
    After(DepartureTime(i) + mTimeIntervalPerBrick,
          [this, old = GameStamp(brick), pieces = Cut(targets[i])] { Strike(old, pieces); });
    // Set after each brick, so the booster is paid for even if a later cut fails.
    mHasChangedBoard = true;
  }
}

std::vector<PlacedBrick> AnimationWrenchBlock::Cut(const PlacedBrick& brick) {
  GameSave& save = GameSave::GetInstance();
  // A copy, because the original is removed on the next line and the pieces are made from it.
  BrickFeature record = *SlidePuzzle::GetBrickFeature(brick.id);
  SlidePuzzle::RemoveBrickFeature(brick.id);
  record.mBrickThemeType = BrickThemeTypeEnum::Normal;
  record.X = brick.column;

  std::vector<PlacedBrick> pieces;
  // A brick of length 3 at column 2 with the pattern 1, 2 gives a piece at column 2 and one of two
  // cells at column 3. The old brick is not taken off the matrix separately: the pieces are placed
  // over all its cells.
  for (const int32_t length : GetSmashedBlockPattern(brick.Length())) {
    // The length is part of the id, so each piece needs an id made for its own length.
    pieces.push_back({SlidePuzzle::BrickIdCounter() + length, brick.row, record.X});
    save.mCurrentLevelBrickFeatureList[pieces.back().id] = record;
    board::Place(save.mBoardMatrix, pieces.back());
    record.X += length;
    record.mBrickGoalType = CollectGoal::None;  // The leftmost piece keeps the goods.
  }
  return pieces;
}

void AnimationWrenchBlock::Strike(const GameStamp& brick, const std::vector<PlacedBrick>& pieces) const {
  AudioSourceMgr::PlaySound(kStrikeSound, AudioSourceMgr::PlayMode::Frame);
  // Strikes are scheduled only by CutAndFly, which was given this component, so it is used here
  // without a test.
  if (mWrench) Restart(mWrench.Get()->GetComponent<WrenchBoosterCtrl>()->EffectHitStar);
  if (!brick) return;  // A change of skin has already shown the pieces.
  // Read before the brick goes back to the pool; the pieces appear at the height where the brick
  // stood.
  const float y = brick.Get()->GetTransform().LocalPosition().y;
  PrefabPoolExtensions::EffectCache(brick.Get());
  WaitForReplaceBrickCallback(y, pieces);
}

void AnimationWrenchBlock::WaitForReplaceBrickCallback(float rowYOffset,
                                                       const std::vector<PlacedBrick>& pieces) {
  for (const PlacedBrick& piece : pieces) {
    const BrickFeature* record = SlidePuzzle::GetBrickFeature(piece.id);
    // A piece may have left the board since the cut, and then has nothing to show.
    if (record == nullptr) continue;
    const Ref<BrickWidget> widget = SlideSkinManager::GetCurrentSkin().GetColoredBrick(
        SlidePuzzle::mainInstance->BrickGrid, record->mBrickColorId, piece.Length());
    if (widget) SlidePuzzle::PlaceWidget(*widget, piece, record->mBrickGoalType, rowYOffset);
  }
}

void AnimationWrenchBlock::Finish() { PrefabPoolExtensions::EffectCache(mWrench.Get()); }

}  // namespace zambro
