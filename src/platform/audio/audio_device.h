// The sound device. Until it is opened the game is silent, and sounds only keep time.
#pragma once

namespace zambro::audio {

// False, with a line in the log, on a machine without one.
bool OpenDevice();
void CloseDevice();
bool HasDevice();

}  // namespace zambro::audio
