// The screen as the game knows it. Its size is the design size: resizing the window scales the picture,
// between bars, and changes nothing here.
#pragma once

#include "platform/base/math.h"

namespace zambro::screen {

inline constexpr glm::ivec2 kDefaultSize{720, 1280};

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
// Also makes the whole screen safe. Throws for a side below 1 or above that of the largest image.
void SetSize(int width, int height);

// In pixels from the bottom left.
Rect SafeArea();
void SetSafeArea(Rect area);

// That of a phone whose screen has this many pixels.
float Dpi();

// The largest rectangle of the screen's shape in the middle of an area, in whole pixels.
Rect FitInto(glm::ivec2 area);

}  // namespace zambro::screen
