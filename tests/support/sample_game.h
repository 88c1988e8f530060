// A small saved game that can be resumed.
#pragma once

#include <algorithm>
#include <cstdint>

#include "puzzle/model/game_in_progress.h"

namespace zambro::test {

// Gives the brick the next id, its cells and a record, and returns the record.
inline BrickFeatureSerializable& AddBrick(GameInProgress& game, int32_t row, int32_t column, int32_t length) {
  const int32_t id = BrickIdBase(game.BrickIdCounter++) + length;
  std::fill_n(game.BoardMatrix[row].begin() + column, length, id);
  BrickFeatureSerializable& brick = game.CurrentLevelBrickFeatureList[id];
  brick.X = column;
  brick.Y = row;
  return brick;
}

// Row 1:  . 9 . . 16 16 16 16
// Row 0:  2 2 . 7  7  7  .  .
inline GameInProgress SampleGame() {
  GameInProgress game{
      .CurrentLevelNo = 3,
      .CurrentScore = 1234,
      .BrickCountInThisGame = 56,
      .RevivalsUsedInThisGame = 1,
      .NumberOfCurrentSuggestion = 2,
      .CollectIdForGoal = 11003,
      .NumberOfCollectIdForGoal = "Red 3#Blue 5",
      .PresentIdObject = PresentObject{PresentObjectType::Booster, 1, BoosterTypeEnum::CleanColor}};
  AddBrick(game, 0, 0, 2).mBrickColorId = 4;
  AddBrick(game, 0, 3, 3).mBrickGoalType = CollectGoal::Scroll;
  AddBrick(game, 1, 1, 1).mBrickType = BrickTypeEnum::Present;
  AddBrick(game, 1, 4, 4).mBrickThemeType = BrickThemeTypeEnum::Frozen;
  return game;
}

}  // namespace zambro::test
