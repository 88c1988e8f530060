// A call of the OpenGL context that is current, for the few that the renderer has none of its own for.
#pragma once

#include <SDL_video.h>

namespace zambro {

// Null where the driver has no such call.
template <class Function>
Function GlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace zambro
