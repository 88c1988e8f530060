// The component and asset classes of this folder that data may name.
#pragma once

namespace zambro {

void RegisterBoardViewComponents();

}  // namespace zambro
