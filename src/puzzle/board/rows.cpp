// The preview row, the rise that lets it in, and the tutorial's initial rows.
#include "board_view/bricks/brick_widget.h"
#include "board_view/skins/skin_manager.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "meta/presents/present_manager.h"
#include "platform/device/random.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/brick_animations.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/model/row_templates.h"
#include "puzzle/tutorial/tutorial_manager.h"

namespace zambro {
namespace {

constexpr float kPreviewY = -21.6f;
constexpr float kEnteringY = -1.f;
// One plain brick in so many turns into a bonus brick.
constexpr int32_t kBonusOdds = 299;

bool IsRecording() { return GameSave::GetInstance().mHandRecordingMode; }

bool DrawIsElectric() {
  const int32_t percent = LevelDifficulty::GetProbabilityBlowingLevel(GameSave::GetInstance().mCurrentLevel);
  // With 15 percent the draws 0 to 14 succeed; with 0 none can.
  return rng::Range(0, 100) < percent;
}

// Those who have played the tutorial before may move any brick in it.
bool IsFirstTutorial() {
  const GameSave& save = GameSave::GetInstance();
  // Without a preferences record this is false, and no brick gets locked.
  return save.mTutorialMode && save.mCurrentUserPref && !save.mCurrentUserPref->TutorialIsPlayed;
}

}  // namespace

// The level manager hands over only what is usable.
bool SlidePuzzle::CanMakeRows() const {
  return !mCurrentLevelBrickSet.empty() && !mColorProbabilityTable.empty();
}

int32_t SlidePuzzle::DrawColorId() const {
  // The qualifier is needed: inside this member the plain name would find the member itself, which
  // takes no arguments.
  return zambro::DrawColorId(mColorProbabilityTable, rng::Shared());
}

// The level's own template comes first, a random row when it has none. Either way the result goes
// through ShowPreviewRow, which replaces mNextBrickList.
void SlidePuzzle::CreateNextVirtualRow() {
  if (const LevelManager::RowTokens* tokens = LevelManager::GetNextVirtualRowArray()) {
    CreateNextVirtualRow2(*tokens);
  } else {
    CreateNextVirtualRow1();
  }
}

void SlidePuzzle::CreateNextVirtualRow1() {
  // Without usable tables the preview becomes an empty row, and the next rise then adds no bricks.
  ShowPreviewRow(CanMakeRows() ? DrawRow(mCurrentLevelBrickSet, mColorProbabilityTable, rng::Shared())
                               : std::vector<Brick>());
}

void SlidePuzzle::CreateNextVirtualRow2(std::span<const std::string> rowList) {
  std::vector<Brick> row;
  const auto tokens = ParseRowTemplate(rowList, IsRecording() ? TokenSuffix::Color : TokenSuffix::Kind);
  if (tokens && CanMakeRows()) {
    for (const RowToken& token : *tokens) BrickTypeForVirtualPrepare(row.emplace_back(), token);
  }
  // The row is still empty here if the template could not be read or the tables are missing. That
  // case, and a row without both a gap and a brick, falls back to a random row, which never comes
  // back to this method.
  if (HasGapAndBrick(row)) {
    ShowPreviewRow(std::move(row));
  } else {
    CreateNextVirtualRow1();
  }
}

// What the token states wins, and only what it leaves open is drawn. The colour draw needs a
// filled probability table, which the caller has checked through CanMakeRows.
void SlidePuzzle::BrickTypeForVirtualPrepare(Brick& BrickVirtual, const RowToken& BrickValue) const {
  BrickVirtual.BrickLength = BrickValue.length;
  // The index counts from zero, so a brick of length 3 gets index 2.
  BrickVirtual.PrefabListIndex = BrickValue.length - 1;
  if (BrickValue.type) {
    BrickVirtual.BrickType = *BrickValue.type;
  } else {
    // Bonus and present are not drawn here; a Normal entry can still become either in
    // SpawnEnteringBrick.
    BrickVirtual.BrickType = DrawIsElectric() ? BrickTypeEnum::Blowing : BrickTypeEnum::Normal;
  }
  BrickVirtual.ColorId = BrickValue.colorId ? *BrickValue.colorId : DrawColorId();
}

void SlidePuzzle::ShowPreviewRow(std::vector<Brick> row) {
  HandBackTagged(kPreviewTag);
  mNextBrickList = std::move(row);
  int32_t nextColumn = 0;
  for (const Brick& entry : mNextBrickList) {
    // The exchange yields the old column and moves on by the length, so lengths 2, 1 and 3 start
    // at columns 0, 2 and 3. It comes before the test for gaps because they take up width too.
    const int32_t column = std::exchange(nextColumn, nextColumn + entry.BrickLength);
    if (entry.BrickType == BrickTypeEnum::Empty) continue;
    const auto object = SlideSkinManager::GetCurrentSkin().GetNextRowBrick(BrickGrid, entry.BrickLength);
    // Only the picture is missing then; the entry stays in the list and still enters the board
    // later.
    if (!object) continue;
    // The tag is how the next call finds these objects to hand them back.
    object->SetTag(std::string(kPreviewTag));
    object->GetTransform().SetLocalPosition(
        {BrickConstants::GetXPosition(column, entry.BrickLength), kPreviewY, 0.f});
  }
}

void SlidePuzzle::CreateRowWithNextRow1(bool moveUp) {
  if (moveUp) MoveRowsUp();
  // Whether or not the rows rose, an occupied bottom row keeps the new bricks out, and the preview
  // stays as it was for a later try.
  if (!board::IsRowEmpty(GameSave::GetInstance().mBoardMatrix, 0)) return;

  int32_t nextColumn = 0;
  for (Brick& entry : mNextBrickList) {
    const int32_t column = std::exchange(nextColumn, nextColumn + entry.BrickLength);
    if (entry.BrickType == BrickTypeEnum::Empty) continue;
    // This must run before AddBrick and the bonus test, for it may change the entry's kind, which
    // both of them read.
    const Ref<BrickWidget> widget = SpawnEnteringBrick(entry);
    AddBrick(widget, entry, 0, column, kEnteringY);
    if (widget && entry.BrickType == BrickTypeEnum::Bonus) widget->SetBonusSprite();
  }
  // This has to wait until the loop is done, because it replaces the list being walked.
  CreateNextVirtualRow();
}

// The brick's final kind is settled only now, and written into the entry.
Ref<BrickWidget> SlidePuzzle::SpawnEnteringBrick(Brick& entry) const {
  auto& skin = SlideSkinManager::GetCurrentSkin();
  // The bonus draw goes first, and the present test below wants a Normal entry, so one brick
  // cannot become both. A recording skips both and keeps the kinds its template gave.
  if (entry.BrickType == BrickTypeEnum::Normal && !IsRecording() && rng::Range(0, kBonusOdds) == 0) {
    FWDebugUtil::Log("!!!It is a bonus brick");
    entry.BrickType = BrickTypeEnum::Bonus;
  }

  Ref<BrickWidget> widget;
  if (entry.BrickType == BrickTypeEnum::Normal && !IsRecording() && entry.BrickLength <= kLongestPresent &&
      PresentManager::IsEligibleToCreatePresentBlock_v3()) {
    entry.BrickType = BrickTypeEnum::Present;
    widget = skin.GetPresentBrick(BrickGrid, entry.BrickLength);
  } else if (entry.BrickType == BrickTypeEnum::Normal || entry.BrickType == BrickTypeEnum::Bonus) {
    widget = skin.GetColoredBrick(BrickGrid, entry.ColorId, entry.BrickLength);
  } else if (entry.BrickType == BrickTypeEnum::Blowing) {
    widget = skin.GetBlowingBrick(BrickGrid, entry.BrickLength);
  }
  if (widget) return widget;

  FWDebugUtil::Log("selected Brick is null.");
  // Reached when the skin had no widget for the chosen kind. The entry goes back to Normal so that
  // the board's record agrees with the plain brick shown.
  entry.BrickType = BrickTypeEnum::Normal;
  return skin.GetColoredBrick(BrickGrid, entry.ColorId, entry.BrickLength);
}

void SlidePuzzle::AddBrick(Ref<BrickWidget> widget, const Brick& entry, int32_t row, int32_t column,
                           float y) {
  const bool isNormal = entry.BrickType == BrickTypeEnum::Normal;
  // Only plain bricks carry goods for the goals, so the kind must be final by now.
  const CollectGoal goods = isNormal ? CollectGoalHelper::GetRandomGoal() : CollectGoal::None;
  const PlacedBrick brick{BrickIdCounter() + entry.BrickLength, row, column};

  BrickFeature record(BrickConstants::BrickColorList.at(entry.ColorId), entry.BrickType, entry.ColorId,
                      goods);
  record.Y = row;
  record.X = column;
  GameSave& save = GameSave::GetInstance();
  save.mCurrentLevelBrickFeatureList[brick.id] = record;
  board::Place(save.mBoardMatrix, brick);
  // A brick without a widget is still placed and recorded, so the game's state does not depend on
  // the skin.
  if (widget) PlaceWidget(*widget, brick, goods, y);
}

bool SlidePuzzle::MoveRowsUp() {
  BoardMatrix& matrix = GameSave::GetInstance().mBoardMatrix;
  // The bricks are listed before the rise and keep their old rows, hence the + 1 below: a brick
  // from row 0 is recorded in row 1.
  const std::vector<PlacedBrick> bricks = board::Bricks(matrix);
  // When the rise is refused, no record changes and no animation is queued.
  if (!board::Rise(matrix)) return false;
  for (const PlacedBrick& brick : bricks) {
    if (BrickFeature* record = GetBrickFeature(brick.id)) record->Y = brick.row + 1;
    brick_animations::QueueRise(brick);
  }
  return true;
}

void SlidePuzzle::CheckNthRow(int32_t n) {
  // This only ever grants a row; an occupied row n does not take back a grant made elsewhere, such
  // as by a player's move.
  if (board::IsRowEmpty(GameSave::GetInstance().mBoardMatrix, n)) mAllowCreateRow = true;
}

void SlidePuzzle::CheckNthRowAndCreate(int32_t n) {
  // A row that was already due is the only one pushed. Otherwise rows are pushed for as long as
  // row n is found empty or another is due, up to the board's height.
  if (PushRowIfDue()) return;
  // Every row holds a brick, so this many always reach the top.
  for (int32_t pushes = 0; pushes < BrickConstants::mBoardHeight; ++pushes) {
    CheckNthRow(n);
    if (!PushRowIfDue()) return;
  }
}

void SlidePuzzle::CreateRow(std::span<const std::string> rowList, int32_t rowIndex, bool nextVirtualRow) {
  const auto tokens = ParseRowTemplate(rowList, TokenSuffix::Kind);
  // Lengths come from the template and only colours are drawn, so the brick set is not needed here
  // as it is in CanMakeRows. If a test fails, no brick is added, but the preview below is still
  // made when asked for.
  if (tokens && IsOnBoard(rowIndex, 0) && !mColorProbabilityTable.empty()) {
    int32_t nextColumn = 0;
    for (const RowToken& token : *tokens) {
      const int32_t column = std::exchange(nextColumn, nextColumn + token.length);
      // A token without a type differs from Empty as well, so it passes and becomes a Normal brick
      // in AddInitialBrick.
      if (token.type != BrickTypeEnum::Empty) AddInitialBrick(token, rowIndex, column);
    }
  }
  if (nextVirtualRow) CreateNextVirtualRow();
}

// It looks like a plain brick, whatever its kind.
void SlidePuzzle::AddInitialBrick(const RowToken& token, int32_t row, int32_t column) const {
  Brick entry;
  entry.BrickType = token.type.value_or(BrickTypeEnum::Normal);
  entry.BrickLength = token.length;
  // The colour is always drawn; one given in the token is not used.
  entry.ColorId = DrawColorId();
  const auto widget =
      SlideSkinManager::GetCurrentSkin().GetColoredBrick(BrickGrid, entry.ColorId, token.length);
  AddBrick(widget, entry, row, column, BrickConstants::GetFallDistance(row, row));
  if (widget && IsFirstTutorial()) {
    // In a first tutorial only the brick at the guided move's row and column can be dragged, so
    // the player cannot leave the lesson's path.
    widget->mDragMoveEnable =
        row == TutorialManager::kFirstMoveRow && column == TutorialManager::kFirstMoveColumn;
  }
}

}  // namespace zambro
