// Makes pictures of the scene: one for each frame, and others on request.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/image.h"

namespace zambro {

class Camera;

namespace drawing {

// Builds the frame's draw list, and shows it when there is a window. For the frame loop.
void DrawFrame();
const DrawList& LastFrame();

// These draw the scene as it is now, at the screen's size, and need no window. They throw when the machine
// has no way to draw.

// Every camera and the fade, over black.
Image Screenshot();
// One camera, enabled or not; the picture is clear where it draws nothing.
Image Capture(const Camera& camera);

// Lets go of the glyphs and the graphics device.
void Shutdown();

}  // namespace drawing
}  // namespace zambro
