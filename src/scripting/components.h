// Lets templates name the script-bound components.
#pragma once

namespace zambro {

void RegisterScriptComponents();

}  // namespace zambro
