// Runs the engine's frames: in a window at the target frame rate, or headless as fast as it can.
#pragma once

#include <string>

namespace zambro::main_loop {

// Makes the run one with a window and sound. Throws, with a line for the player, when there is no display.
void OpenWindow(const std::string& title);

// Frames a second in a window; 0 or less leaves the pace to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
void SetVerticalSync(bool isOn);

// The window's events, one frame, and the wait for the next. A hidden window announces a pause; unless the
// game runs in the background, so does one without the focus, and no frame runs in the meantime.
void Step();

}  // namespace zambro::main_loop
