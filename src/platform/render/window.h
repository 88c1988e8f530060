// The program's one window and the graphics device behind it. For the frame loop and for drawing.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace zambro {

class GraphicsDevice;

namespace window {

// Resizable, of the screen's shape, and no larger than the desktop has room for. Throws without a display.
void Open(const std::string& title);
bool IsOpen();
// Open, and neither hidden nor minimised.
bool IsVisible();

// In the units of the desktop's pointer.
glm::ivec2 Size();
// From a place in the window, counted from its top left, to the screen's pixels.
Vec2 ToScreen(Vec2 windowPoint);

// That of the window. Without one, a device that needs no display is started, which may throw.
GraphicsDevice& Device();

void Close();

}  // namespace window
}  // namespace zambro
