/*
 * Enters the puzzle's component classes in the type registry through a single call.
 */
#include "puzzle/components.h"

#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/hints/move_suggester.h"

namespace zambro {

void RegisterPuzzleComponents() { types::Register<GoalManager, MoveSuggester, SlidePuzzle>(); }

}  // namespace zambro
