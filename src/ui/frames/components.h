// Lets templates name the components of frames.
#pragma once

namespace zambro {

void RegisterFrameComponents();

}  // namespace zambro
