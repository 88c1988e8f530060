// Lets templates name the components of the game around the puzzle.
#pragma once

namespace zambro {

void RegisterMetaComponents();

}  // namespace zambro
