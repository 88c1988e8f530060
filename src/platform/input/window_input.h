// Hands the window's pointer, finger and keyboard events on as the game's input.
#pragma once

union SDL_Event;

namespace zambro::input {

// Any other kind of event is ignored.
void InjectWindowEvent(const SDL_Event& event);

}  // namespace zambro::input
