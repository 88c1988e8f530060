#include "puzzle/components.h"

#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/goal_manager.h"

namespace zambro {

void RegisterPuzzleComponents() { types::Register<GoalManager, SlidePuzzle>(); }

}  // namespace zambro
