// The calls of `Drive` that look at the board. None of them makes a move: board.lua does that by touch.

#include <limits>

#include "board_view/goals/goal_slot.h"
#include "core/save/game_save.h"
#include "platform/render/camera.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/hints/brick_suggestion.h"
#include "puzzle/levels/level_manager.h"
#include "scripting/script_api.h"
#include "support/board_check.h"
#include "support/scenario/scenario.h"
#include "ui/frames/finders.h"

namespace zambro::test {
namespace {

// Expects the target table on top of the stack. Put pushes the value above it, which is why the
// table is then at -2, and lua_rawseti pops the value again.
template <class T>
void SetElement(lua_State* L, int index, const T& value) {
  Put(value);
  lua_rawseti(L, -2, index);
}

// Adds to the table on top of the stack. `cells` is one flat list, row 0 first, with each row's
// columns in order; the running count starts the Lua indices at 1.
void AddBricks(lua_State* L, const GameSave& save) {
  lua_newtable(L);
  int count = 0;
  for (const BoardRow& row : save.mBoardMatrix) {
    for (const int32_t id : row) SetElement(L, ++count, id);
  }
  lua_setfield(L, -2, "cells");

  // Keyed by brick id rather than by position, so the table can have gaps. A brick without a
  // record gets no entry.
  lua_newtable(L);
  for (const PlacedBrick& brick : board::Bricks(save.mBoardMatrix)) {
    const BrickFeature* record = SlidePuzzle::GetBrickFeature(brick.id);
    if (record != nullptr) SetElement(L, brick.id, std::string(EnumName(record->mBrickType)));
  }
  lua_setfield(L, -2, "types");
}

// What each goal's slot shows as still needed, and how many of its items are still to be sent.
void AddGoals(lua_State* L) {
  const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard();
  for (const bool shown : {true, false}) {
    lua_newtable(L);
    // Without a goals board the loop runs over an empty list, so `goals` and `to_send` are still
    // there as empty tables and a script can index them.
    for (const Ref<GoalUi>& slot : goals ? goals->mGoalUiList : std::vector<Ref<GoalUi>>{}) {
      SetField(L, std::string(EnumName(slot->mCollectGoal)).c_str(),
               shown ? slot->mCountLeft : goals->GetLeftCountForGoal(slot->mCollectGoal));
    }
    lua_setfield(L, -2, shown ? "goals" : "to_send");
  }
}

// Nil without a puzzle. Otherwise one table, in which `present`, `banner` and `bar` are missing
// when there is nothing to report, so a script must allow for nil there.
int TOLUA_board(lua_State* L) {
  if (!SlidePuzzle::mainInstance) return PutNil();
  const GameSave& save = GameSave::GetInstance();
  lua_newtable(L);
  AddBricks(L, save);
  AddGoals(L);
  SetField(L, "score", save.mCurrentScore);
  SetField(L, "level", save.mCurrentLevel);
  SetField(L, "idle", IsBoardAtRest());
  SetField(L, "over", LevelManager::GetIsLevelOver());
  SetField(L, "loaded", LevelManager::SingleInstance().mCurrentLevelItem != nullptr);
  SetField(L, "tutorial", save.mTutorialMode);
  if (const std::optional<PresentObject>& present = save.mCurrentPresentObject) {
    // A present that names no booster counts as gems too, so the booster type is read below only
    // when it has a value.
    const bool isGems = present->PresentObjectType == PresentObjectType::Gem || !present->BoosterType;
    SetField(L, "present", isGems ? std::string("gems") : std::string(EnumName(*present->BoosterType)));
  }
  const Ref<Label> banner = M5UIPrefs::FindCallText(SlidePuzzle::mainInstance->RisingMultiplier, "TEXT");
  if (banner) SetField(L, "banner", banner->Text());
  const Ref<ProgressBar> bar =
      M5UIPrefs::FindComponent<ProgressBar>(SlidePuzzle::mainInstance->BoardTopCtrl, "Bar");
  if (bar) SetField(L, "bar", bar->Value());
  return 1;
}

int TOLUA_board_flaw(lua_State*) { return Put(FindBoardFlaw()); }

// The column may lie off the board.
int TOLUA_cell_point(lua_State*) {
  const auto row = Get<int32_t>(1);
  // Half a brick above the cell's lower edge is the middle of its height. The length of 1 passed
  // below asks for the place of a single cell, whatever brick covers it.
  const float y = BrickConstants::GetFallDistance(row, row) + BrickConstants::BrickPixel * 0.5f;
  const Vec3 local{BrickConstants::GetXPosition(Get<int32_t>(2), 1), y, 0.f};
  const Vec3 world = SlidePuzzle::mainInstance->BrickGrid->GetTransform().TransformPoint(local);
  const Vec3 point = EventCamera::CurrentCamera()->WorldToScreenPoint(world);
  return Put(point.x, point.y);
}

// What is left once the board has settled, blasts aside: fewer cells are better, and then lower ones.
int32_t Burden(BoardMatrix matrix) {
  // A cell costs 20 plus its row, so a brick of 3 cells in row 2 costs 3 * 22 = 66 and one of 2
  // cells in row 0 costs 40. The matrix is taken by value because settling changes it.
  constexpr int32_t kCellWeight = 20;
  // A fall can fill further rows, so clearing and falling repeat until a pass in which nothing
  // falls.
  do {
    for (int32_t row = 0; row <= kTopRow; ++row) {
      if (board::IsRowFull(matrix, row)) matrix[row] = {};
    }
  } while (!board::Fall(matrix).empty());

  int32_t burden = 0;
  for (const PlacedBrick& brick : board::Bricks(matrix)) burden += brick.Length() * (kCellWeight + brick.row);
  return burden;
}

// Tries every move on a copy of the board and keeps the cheapest. A sign of -1 turns the search
// round: burdens of 40 and 66 become -40 and -66, and the 66 wins. Among equal costs the first one
// found stays.
template <int32_t kSign>
int TOLUA_choose_move(lua_State*) {
  const BoardMatrix& matrix = GameSave::GetInstance().mBoardMatrix;
  int32_t least = std::numeric_limits<int32_t>::max();
  PlacedBrick chosen;
  int32_t chosenCells = 0;
  for (const PlacedBrick& brick : board::MovableBricks(matrix)) {
    const MoveSpace space = board::SpaceBeside(matrix, brick);
    for (int32_t cells = -space.left; cells <= space.right; ++cells) {
      BoardMatrix after = matrix;
      board::Slide(after, brick, cells);
      const int32_t cost = kSign * Burden(after);
      if (cells == 0 || cost >= least) continue;
      least = cost;
      chosen = brick;
      chosenCells = cells;
    }
  }
  // Zero cells can only mean that no move was found, since staying put is never chosen; the script
  // then gets no values. Negative cells go left.
  return chosenCells != 0 ? Put(chosen.row, chosen.column, chosenCells) : 0;
}

// Every move the board allows now, as arguments for `slide`.
int TOLUA_moves(lua_State* L) {
  const BoardMatrix& matrix = GameSave::GetInstance().mBoardMatrix;
  lua_newtable(L);
  int count = 0;
  for (const PlacedBrick& brick : board::MovableBricks(matrix)) {
    const MoveSpace space = board::SpaceBeside(matrix, brick);
    // With 1 free cell to the left and 2 to the right this runs through -1, 0, 1 and 2; the 0 is
    // skipped because it is no move.
    for (int32_t cells = -space.left; cells <= space.right; ++cells) {
      if (cells == 0) continue;
      lua_createtable(L, 3, 0);
      SetElement(L, 1, brick.row);
      SetElement(L, 2, brick.column);
      SetElement(L, 3, cells);
      lua_rawseti(L, -2, ++count);
    }
  }
  return 1;
}

int TOLUA_use_levels(lua_State*) {
  LevelManager::SingleInstance().ReadLevels(Get<std::string>(1));
  return 0;
}

// Read off the screen: the brick that plays a hint, and the distance to its shadow.
int TOLUA_hint(lua_State*) {
  // The shadow is recognised by its object's name, so renaming that effect would make this call
  // return nothing.
  const std::vector<Ref<SceneObject>> effects = SlidePuzzle::GetEffectParentCtrl()->Children();
  const auto shadow = std::ranges::find_if(
      effects, [](Ref<SceneObject> effect) { return effect->Name().find("Suggest") != std::string::npos; });
  if (shadow == effects.end()) return 0;
  // Into the grid's own space, where GetXPosition also counts; otherwise the two could not be
  // subtracted below.
  const Vec3 place = SlidePuzzle::mainInstance->BrickGrid->GetTransform().InverseTransformPoint(
      (*shadow)->GetTransform().Position());
  for (const PlacedBrick& brick : board::Bricks(GameSave::GetInstance().mBoardMatrix)) {
    const auto hint = SlidePuzzle::FindBrickObject(brick.id)->GetComponent<BrickSuggestCtrl>();
    if (!hint || !hint->IsPlaying()) continue;
    // Measured from where the brick rests in the saved board, not from its object, which may be
    // moving while the hint plays. A shadow two brick widths to the left gives -2.
    const float distance = place.x - BrickConstants::GetXPosition(brick.column, brick.Length());
    return Put(brick.row, brick.column, RoundToInt(distance / BrickConstants::BrickPixel));
  }
  return 0;
}

int TOLUA_set_rank(lua_State*) {
  GameSave::GetInstance().mPlayerRank = Get<int32_t>(1);
  GameSave::GetInstance().Flush();
  return 0;
}

}  // namespace

// Scenario scripts call these names, so they have to change together. `best_move` and `worst_move`
// share one search and differ only in its sign.
void RegisterBoardCalls() {
  FunctionX("board", TOLUA_board);
  FunctionX("board_flaw", TOLUA_board_flaw);
  FunctionX("cell_point", TOLUA_cell_point);
  FunctionX("best_move", TOLUA_choose_move<1>);
  FunctionX("worst_move", TOLUA_choose_move<-1>);
  FunctionX("moves", TOLUA_moves);
  FunctionX("use_levels", TOLUA_use_levels);
  FunctionX("hint", TOLUA_hint);
  FunctionX("set_rank", TOLUA_set_rank);
}

}  // namespace zambro::test
