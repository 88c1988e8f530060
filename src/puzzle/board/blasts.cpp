// Electric blasts: those of a cleared row, and the booster's.
#include <algorithm>

#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/scoring/score_manager.h"

namespace zambro {
namespace {

constexpr int32_t kStartTier = 1;
// Neither the level nor a cascade counts.
constexpr int32_t kBoosterScoreFactor = 1;

}  // namespace

bool SlidePuzzle::IsElectric(int32_t brickId) {
  const BrickFeature* record = GetBrickFeature(brickId);
  return record != nullptr && record->mBrickType == BrickTypeEnum::Blowing;
}

bool SlidePuzzle::IsFrozen(int32_t brickId) {
  const BrickFeature* record = GetBrickFeature(brickId);
  return record != nullptr && record->mBrickThemeType == BrickThemeTypeEnum::Frozen;
}

bool SlidePuzzle::IsMember(const BlastSet& blast, int32_t brickId) {
  return std::ranges::count(blast, brickId, &BlowingNeighbor::BrickId) > 0;
}

// The start counts as electric, whatever it is.
void SlidePuzzle::FindBlowingNeighbors(const PlacedBrick& start, BlastSet& blast) {
  blast.emplace_back(kStartTier, BrickTypeEnum::Blowing, start.id, start.row, start.column, start.id);
  // Row clears pass a set that may already hold the blasts of other electric bricks. The predicate
  // tells the search which bricks are in it, the start among them.
  const auto isKnown = [&blast](int32_t brickId) { return IsMember(blast, brickId); };
  for (const BlastHit& hit : board::Blast(GameSave::GetInstance().mBoardMatrix, start, IsElectric, isKnown)) {
    const BrickFeature* record = GetBrickFeature(hit.id);
    // A brick without a record is still listed, as a normal one.
    const BrickTypeEnum type = record != nullptr ? record->mBrickType : BrickTypeEnum::Normal;
    blast.emplace_back(hit.depth, type, hit.id, hit.row, hit.column, hit.source);
  }
}

void SlidePuzzle::GatherBlownBricks(const PlacedBrick& electric) {
  FindBlowingNeighbors(electric, mBlowingNeighborsToBeRemoved);
}

// Frees the cells only. The records and objects have to stay for the animations that RemoveABrick
// queues next.
void SlidePuzzle::DestroyBlownBricks() {
  for (const BlowingNeighbor& member : mBlowingNeighborsToBeRemoved) {
    board::Remove(GameSave::GetInstance().mBoardMatrix, member.BrickId);
  }
}

void SlidePuzzle::RemoveOneBlowingBrick(int32_t brickId) {
  FWDebugUtil::Log("RemoveOneBlowingBrick BrickID, {0}", brickId);
  BoardMatrix& matrix = GameSave::GetInstance().mBoardMatrix;
  const std::optional<PlacedBrick> target = board::Find(matrix, brickId);
  if (!target) return;

  // A set of its own keeps the booster's blast apart from the one that DestroyBricks collects in
  // mBlowingNeighborsToBeRemoved.
  BlastSet blast;
  FindBlowingNeighbors(*target, blast);
  for (const BlowingNeighbor& member : blast) {
    const BrickFeature* record = GetBrickFeature(member.BrickId);
    // Electric bricks score nothing here. The scoring comes before the removal because ScoreBrick
    // needs the brick's object for its position.
    if (record != nullptr && record->mBrickType != BrickTypeEnum::Blowing) {
      ScoreBrick(member.BrickId, *record, kBoosterScoreFactor);
      if (record->mBrickType == BrickTypeEnum::Bonus) ScoreManager::SetEarnedGem(member.BrickId);
      if (record->mBrickType == BrickTypeEnum::Present) ScoreManager::SetEarnedPresentBlock(member.BrickId);
    }
    member.CastThunder();
    // A frozen brick survives the blast: it keeps its cells and object, and waits in the queue
    // until ProcessFrozenBlocksFromQueue turns its theme to normal.
    if (IsFrozen(member.BrickId)) {
      KeepFrozenBrick(member.BrickId);
    } else {
      if (record != nullptr) board::Remove(matrix, member.BrickId);
      RemoveABrick(member.BrickId, &member);
    }
  }
  // Called once, after the loop, so that the level check sees the score of the whole blast.
  ShowScoreAndCheckLevelUp();
}

void SlidePuzzle::KeepFrozenBrick(int32_t brickId) {
  FWDebugUtil::Log("Frozen block : {0} feature reverting to normal.", brickId);
  if (!FindBrickObject(brickId)) FWDebugUtil::LogError("Frozen Brick Object cannot be found.");
  // This looks in the queue itself, since mBrickIdFeaturesProcessed belongs to the row clears. The
  // id is queued even when the object is missing.
  if (std::ranges::count(mFrozenBlockIdQueue, brickId) == 0) mFrozenBlockIdQueue.push_back(brickId);
}

}  // namespace zambro
