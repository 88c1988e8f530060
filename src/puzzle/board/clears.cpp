// Clearing full rows, and what their bricks score and pay.
#include <algorithm>

#include "board_view/hud/board_header.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/scoring/score_manager.h"
#include "puzzle/sounds.h"
#include "services/audio/audio_manager.h"

namespace zambro {

// Runs one clearing step from the bottom row up and tells whether a row was full. Rows are
// gathered first, with their scores; only then do the blown bricks leave the matrix and the
// animations start.
bool SlidePuzzle::DestroyBricks() {
  mBlowingNeighborsToBeRemoved.clear();
  mBrickListInRow.clear();
  mBrickIdFeaturesProcessed.clear();

  // Taken before the first row, as the level check inside GatherBricksToBeRemoved can replace the
  // game. Going on would then apply the old board's bricks to the new one.
  const GameStamp stamp;
  bool wasRowFull = false;
  for (int32_t row = 0; row <= kTopRow; ++row) {
    if (!board::IsRowFull(GameSave::GetInstance().mBoardMatrix, row)) continue;
    wasRowFull = true;
    mCurrentBonusMultiplier = NextCascadeMultiplier(mCurrentBonusMultiplier);
    GatherBricksToBeRemoved(row, mCurrentBonusMultiplier);
    if (!stamp) return true;  // A script has answered a level-up with a new game.
  }
  if (!wasRowFull) return false;

  if (mCurrentBonusMultiplier > 1) {
    ScoreManager::PopBonusMultiplierAnimation(RisingMultiplier, mCurrentBonusMultiplier);
    PlayEmotion("standby", 0.f);
  }
  // Left until all rows are checked: a row with a brick hit by a lower row's blast would otherwise
  // no longer count as full.
  DestroyBlownBricks();
  for (const BlowingNeighbor& member : mBlowingNeighborsToBeRemoved) RemoveABrick(member.BrickId, &member);
  for (const int32_t brickId : mBrickListInRow) RemoveABrick(brickId, nullptr);
  AudioSourceMgr::PlaySound(sounds::kClear, AudioSourceMgr::PlayMode::Single);
  return true;
}

void SlidePuzzle::GatherBricksToBeRemoved(int32_t i, int32_t BonusMultiplier) {
  const LevelItem* level = LevelManager::SingleInstance().mCurrentLevelItem;
  // A multiplier of 2 in level 3 gives 6; without a level only the multiplier counts.
  const int32_t factor =
      ToInt(static_cast<double>(BonusMultiplier) * (level != nullptr ? level->LevelNo : 1));
  // Comes before the row's records are read, so that a frozen brick queued earlier is cleared here
  // like any other.
  if (factor > 1) ProcessFrozenBlocksFromQueue();

  const std::vector<PlacedBrick> bricks = board::BricksInRow(GameSave::GetInstance().mBoardMatrix, i);
  for (const PlacedBrick& brick : bricks) {
    // All blasts of the row are found before the next loop takes bricks out of the matrix they are
    // searched in. An electric brick that an earlier blast reached starts none of its own.
    if (IsElectric(brick.id) && !IsMember(mBlowingNeighborsToBeRemoved, brick.id)) GatherBlownBricks(brick);
  }
  for (const PlacedBrick& brick : bricks) {
    if (const BrickFeature* record = GetBrickFeature(brick.id)) {
      ClearBrickOfRow(brick.id, *record, factor);
    } else {
      FWDebugUtil::LogError("BrickFeature is null for brickID: {0}, ({1},{2})", brick.id, i, brick.column);
    }
  }
  ScoreBlastSet(factor);
  ShowScoreAndCheckLevelUp();
}

// A frozen brick stays and is only queued; an electric one is in the blast set and leaves with it
// in DestroyBlownBricks; any other leaves the matrix now. All of them score.
void SlidePuzzle::ClearBrickOfRow(int32_t brickId, const BrickFeature& record, int32_t factor) {
  if (record.mBrickThemeType == BrickThemeTypeEnum::Frozen) {
    QueueFrozenOnce(brickId);
  } else if (record.mBrickType != BrickTypeEnum::Blowing) {
    board::Remove(GameSave::GetInstance().mBoardMatrix, brickId);
    // A brick in the blast set gets its animation from there, and a second one must not be queued.
    if (!IsMember(mBlowingNeighborsToBeRemoved, brickId)) mBrickListInRow.push_back(brickId);
  }
  ScoreBrick(brickId, record, factor);
  PayOnce(brickId, record);
}

// The set holds the blasts of all rows cleared so far in this step, so a brick can score more than once.
void SlidePuzzle::ScoreBlastSet(int32_t factor) {
  for (const BlowingNeighbor& member : mBlowingNeighborsToBeRemoved) {
    const BrickFeature* record = GetBrickFeature(member.BrickId);
    if (record != nullptr && record->mBrickType != BrickTypeEnum::Blowing) {
      ScoreBrick(member.BrickId, *record, factor);
      PayOnce(member.BrickId, *record);
    }
    if (IsFrozen(member.BrickId)) QueueFrozenOnce(member.BrickId);
    member.CastThunder();
  }
}

void SlidePuzzle::ScoreBrick(int32_t brickId, const BrickFeature& record, int32_t factor) {
  const Ref<SceneObject> object = FindBrickObject(brickId);
  if (!object) return;
  ScoreManager::SetScore(object->GetTransform().Position(), BrickLengthOf(brickId), factor,
                         record.mBrickColor);
}

// Gems, presents and the queue of frozen bricks share this list, so an id marked for one is
// refused for the others until the next DestroyBricks empties it.
bool SlidePuzzle::MarkProcessed(int32_t brickId) {
  if (std::ranges::count(mBrickIdFeaturesProcessed, brickId) > 0) return false;
  mBrickIdFeaturesProcessed.push_back(brickId);
  return true;
}

void SlidePuzzle::PayOnce(int32_t brickId, const BrickFeature& record) {
  // The type is tested first, so a plain brick is not marked here.
  if (record.mBrickType == BrickTypeEnum::Bonus && MarkProcessed(brickId)) {
    AudioSourceMgr::PlaySound(sounds::kGem, AudioSourceMgr::PlayMode::Single);
    ScoreManager::SetEarnedGem(brickId);
  } else if (record.mBrickType == BrickTypeEnum::Present && MarkProcessed(brickId)) {
    ScoreManager::SetEarnedPresentBlock(brickId);
  }
}

void SlidePuzzle::QueueFrozenOnce(int32_t brickId) {
  if (MarkProcessed(brickId)) mFrozenBlockIdQueue.push_back(brickId);
}

void SlidePuzzle::ProcessFrozenBlocksFromQueue() {
  if (mFrozenBlockIdQueue.empty()) return;
  FWDebugUtil::Log("ProcessFrozenBlocksFromQueue count: {0}", mFrozenBlockIdQueue.size());
  // The exchange empties the queue up front. An id whose record is gone is passed over.
  for (const int32_t brickId : std::exchange(mFrozenBlockIdQueue, {})) {
    if (BrickFeature* record = GetBrickFeature(brickId)) record->mBrickThemeType = BrickThemeTypeEnum::Normal;
  }
}

void SlidePuzzle::ShowScoreAndCheckLevelUp() const {
  if (mLevelScoreCtrl) mLevelScoreCtrl->WriteCurrentScoreToGUI();
  LevelManager::SingleInstance().CheckLevelUp();
}

}  // namespace zambro
