// Lets templates name the components of the board's presentation.
#pragma once

namespace zambro {

void RegisterBoardViewComponents();

}  // namespace zambro
