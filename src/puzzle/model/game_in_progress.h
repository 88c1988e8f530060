// The snapshot of an unfinished game, and whether a game can be resumed from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/model/board_matrix.h"
#include "puzzle/model/brick_feature.h"
#include "puzzle/model/present_object.h"

namespace zambro {

struct GameInProgress {
  int32_t CurrentLevelNo = 0;
  int32_t CurrentScore = 0;
  int32_t BrickCountInThisGame = 0;
  int32_t BrickIdCounter = 0;
  zambro::BoardMatrix BoardMatrix{};
  SavedBrickMap CurrentLevelBrickFeatureList;
  int32_t RevivalsUsedInThisGame = 0;
  int32_t NumberOfCurrentSuggestion = 0;
  int32_t CollectIdForGoal = 0;
  // The goals' progress, such as "Red 3#Blue 5".
  std::string NumberOfCollectIdForGoal;
  std::optional<PresentObject> PresentIdObject;

  bool operator==(const GameInProgress&) const = default;
};

// A crash or a booster empties cells before their records go, so a snapshot can hold records of bricks that
// are no longer there.
void DropBricksNotOnBoard(GameInProgress& game);

// The first way in which the board, its records and the id counter contradict each other; nothing for a game
// that the rules can go on with.
std::optional<std::string> FindFlaw(const GameInProgress& game);

}  // namespace zambro
