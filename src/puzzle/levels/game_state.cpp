// The level manager's part in starting, resuming and losing a game.
#include <algorithm>
#include <functional>

#include "board_view/bricks/brick_widget.h"
#include "board_view/goals/collect_item.h"
#include "board_view/goals/collect_manager.h"
#include "board_view/queue/animation_queue.h"
#include "core/save/game_save.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/sounds.h"
#include "services/audio/audio_manager.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr int32_t kSecondSkinRank = 8;

constexpr float kCrashSecondsPerRow = 0.1f;
constexpr float kCrashFadeSeconds = 1.52f;
// Leaves 2 s for the staggered starts before the last fade of 1.52 s has to begin, which is room
// for waits of up to 20 rows.
constexpr float kCrashSeconds = 3.52f;
// What the scripts are told that it lasts.
constexpr int32_t kCrashMilliseconds = 3620;

bool HasPresentBrick(const GameSave& save) {
  return std::ranges::any_of(board::Bricks(save.mBoardMatrix), [](const PlacedBrick& brick) {
    // A brick on the board may have no record; it then does not count as a present.
    const BrickFeature* record = SlidePuzzle::GetBrickFeature(brick.id);
    return record != nullptr && record->mBrickType == BrickTypeEnum::Present;
  });
}

// The top row goes first. The records stay.
void ExplodeAllBricks() {
  GameSave& save = GameSave::GetInstance();
  // Has to come before the loop, whose exchange empties the matrix that HasPresentBrick reads.
  if (HasPresentBrick(save)) save.mCurrentPresentObject.reset();
  for (const PlacedBrick& brick : board::Bricks(std::exchange(save.mBoardMatrix, {}))) {
    // Each row further down waits 0.1 s longer, so row 2 starts 0.3 s after row 5.
    const float wait = static_cast<float>(BrickConstants::mBoardHeight - brick.row) * kCrashSecondsPerRow;
    if (const auto widget = SlidePuzzle::FindBrickWidget(brick.id)) {
      widget->BrickExplodeForDead(wait, kCrashFadeSeconds, false);
    }
  }
}

void CrashBoard(std::function<void()> afterwards) {
  const GameStamp stamp;  // A script may answer the event with a new game.
  // Stays in place for the whole crash; the delayed step below takes it away again.
  AnimationItemManager::AddBoosterAnimation(AnimationTypeEnum::Waiting);
  ExplodeAllBricks();
  AudioSourceMgr::PlaySound(sounds::kCrash, AudioSourceMgr::PlayMode::Frame);
  M5UI2DParent::CallOnEvent("ZAMBRO_BRICK_CRASHING", {kCrashMilliseconds});
  AudioSourceMgr::StopAllMusic();
  stamp.After(kCrashSeconds, [afterwards = std::move(afterwards)] {
    // Removed before the follow-up runs, so that the revival offer or the game-over display does
    // not start under this wait.
    AnimationItemManager::RemoveBoosterAnimation(AnimationTypeEnum::Waiting);
    afterwards();
  });
}

}  // namespace

void LevelManager::TestSkin_OnGameStart() {
  GameSave& save = GameSave::GetInstance();
  // Below rank 8 the skin is forced back to kLeagueSkin at each start, whatever was chosen before.
  // From rank 8 on the choice is left alone.
  if (save.mPlayerRank >= kSecondSkinRank) return;
  ChessSkinClassic = kLeagueSkin;
  // Without a preference record the skin is set for this run but not saved.
  if (!save.mCurrentUserPref) return;
  save.mCurrentUserPref->LastSkinName = kLeagueSkin;
  GameSave::SaveUserPref(*save.mCurrentUserPref);
}

void LevelManager::OnBeginScene() {
  CollectManager::CreateInstance();
  CollectItemUi::InitStrategy();
}

void LevelManager::ResetLevelScene() {
  mCurrentLevelItem = nullptr;
  mIsLevelOver.reset();
  mNextVirtualRowList.clear();
  mNextVirtualRowCounter = 0;
  mRecordsNextVirtualRowCounter = 0;
  mRecordsNextRowsCount = 1;

  GameSave& save = GameSave::GetInstance();
  save.ResetForStartGame();
  // Else a game that happens to have made as many bricks as the last one would miss a save.
  save.mBrickIdCounter_LastSave = 0;
  // The board comes last, when the save record has already been reset. Without a board only the
  // records are cleared.
  if (SlidePuzzle::mainInstance) SlidePuzzle::mainInstance->ResetBoard();
}

void LevelManager::LoadSavedGame() {
  GameSave& save = GameSave::GetInstance();
  // Without a saved game the live record keeps the values it has.
  if (!save.mSavedGameInProgress) return;
  const GameInProgress& game = *save.mSavedGameInProgress;
  save.mBoardMatrix = game.BoardMatrix;
  save.mBrickIdCounter = game.BrickIdCounter;
  save.mCurrentLevel = game.CurrentLevelNo;
  save.mCurrentScore = game.CurrentScore;
  save.mRevivalsUsedInThisGame = game.RevivalsUsedInThisGame;
  save.mNumberOfCurrentSuggestion = game.NumberOfCurrentSuggestion;
  save.mCurrentLevelBrickFeatureList =
      BrickFeatureHelper::DeSerializeBrickFeature(game.CurrentLevelBrickFeatureList);
  // HasPresentBrick walks the matrix and asks for the record of each brick, so both must be
  // restored first. A saved present whose brick is not on the board is dropped.
  save.mCurrentPresentObject = HasPresentBrick(save) ? game.PresentIdObject : std::nullopt;
}

std::optional<bool> LevelManager::CheckLevelOver() {
  // Empty means that the game goes on. A brick in the top row sets false, and a result that is
  // already there is never overwritten. Since false is a result too, has_value() is what tells
  // that the level is over.
  if (!mIsLevelOver.has_value() && !board::IsRowEmpty(GameSave::GetInstance().mBoardMatrix, kTopRow))
    mIsLevelOver = false;
  return mIsLevelOver;
}

void LevelManager::FindAndAnimateCrashedBlocksForRevival() { CrashBoard(SlidePuzzle::ShowRevivalOption); }

void LevelManager::FindAndAnimateCrashedBlocksOnGameOver() {
  CrashBoard([] {
    // The board is looked up again because this runs 3.52 s later, when the scene may have
    // changed.
    if (SlidePuzzle::mainInstance) SlidePuzzle::mainInstance->ShowGameOverFull();
  });
}

int32_t LevelManager::GetTopBrickIdFirst() {
  // Goes down from the top and takes the first brick of the highest occupied row, stopping above
  // row 0.
  for (int32_t row = kTopRow; row > 0; --row) {
    const std::vector<PlacedBrick> bricks = board::BricksInRow(GameSave::GetInstance().mBoardMatrix, row);
    if (!bricks.empty()) return bricks.front().id;
  }
  return kEmptyCell;
}

}  // namespace zambro
