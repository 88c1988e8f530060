// The player's moves. The board's view does the dragging.
#include "board_view/queue/animation_queue.h"
#include "core/save/game_save.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/sounds.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "services/audio/audio_manager.h"

namespace zambro {

std::array<int32_t, 2> SlidePuzzle::GetMoveSpace(int32_t BrickId) {
  const BoardMatrix& matrix = GameSave::GetInstance().mBoardMatrix;
  const std::optional<PlacedBrick> brick = board::Find(matrix, BrickId);
  const MoveSpace space = brick ? board::SpaceBeside(matrix, *brick) : MoveSpace();
  return {space.left, space.right};
}

void SlidePuzzle::GetMovableBlocks(SharedList<int32_t>& moveBlocksList) {
  moveBlocksList.Clear();
  for (const PlacedBrick& brick : board::MovableBricks(GameSave::GetInstance().mBoardMatrix)) {
    moveBlocksList.Add(brick.id);
  }
}

// The board must be running and no animation under way or queued, since either could still shift
// the bricks.
bool SlidePuzzle::CanCommitMove(int32_t BrickId, int32_t X0, int32_t BrickInRow) {
  if (!GetIsGameCanRun()) return false;
  if (AnimationItemManager::GetIsAnimationInProgress() || AnimationItemManager::GetAnimationInQueue())
    return false;
  const BoardMatrix& matrix = GameSave::GetInstance().mBoardMatrix;
  const std::optional<PlacedBrick> brick = board::Find(matrix, BrickId);
  // The brick must still stand where the drag began. From X0 2 to BrickInRow 5 asks for 3 free
  // cells on the right; a negative difference asks for cells on the left.
  return brick && brick->column == X0 && board::SpaceBeside(matrix, *brick).Allows(BrickInRow - X0);
}

void SlidePuzzle::ObjectDragged(int32_t BrickId, int32_t X0, int32_t BrickInRow) {
  const int32_t cells = BrickInRow - X0;
  if (cells == 0) return;
  GameSave& save = GameSave::GetInstance();
  if (const std::optional<PlacedBrick> brick = board::Find(save.mBoardMatrix, BrickId)) {
    // A refused slide leaves before the sound and the flags, so it does not count as a move.
    if (!board::Slide(save.mBoardMatrix, *brick, cells)) return;
    // The brick was copied before the slide and still has its old column: column 2 moved by 3
    // cells is recorded as 5.
    if (BrickFeature* record = GetBrickFeature(BrickId)) record->X = brick->column + cells;
  }
  AudioSourceMgr::PlaySound(sounds::kMove, AudioSourceMgr::PlayMode::Frame);
  if (mainInstance) {
    // A move lets the next row in, leaves the board to settle, and starts the bonus chain again
    // from zero.
    mainInstance->mAllowCreateRow = true;
    mainInstance->mIsUnsettled = true;
    mainInstance->mCurrentBonusMultiplier = 0;
  }
  if (save.mTutorialMode) TutorialManager::DestroyTutorialAnimation();
}

}  // namespace zambro
