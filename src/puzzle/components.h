// Makes the puzzle's components known to templates.
#pragma once

namespace zambro {

void RegisterPuzzleComponents();

}  // namespace zambro
