/*
 * Translates SDL's events into calls of the Inject functions, turning key codes, button numbers,
 * finger ids and window coordinates into the game's own. The only state is the table of fingers,
 * which lasts from a finger's landing to its lifting. Nothing reaches the game's state directly:
 * the calls fill the queue that input::BeginFrame works through.
 */
#include "platform/input/window_input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/window.h"

namespace zambro::input {
namespace {

// The system's id of each finger that is down. Its place here is the small id that the game sees.
std::vector<std::optional<SDL_FingerID>> gFingers;

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_LEFT: return Key::Left;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::Menu;
    // Codes from 1 to 127 are ASCII and pass unchanged, so the A key gives 97. Anything else
    // without a case above becomes None, which OnKey does not report.
    default: return code > 0 && code <= SDLK_DELETE ? static_cast<Key>(code) : Key::None;
  }
}

void OnKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym.sym);
  const bool isDown = event.state == SDL_PRESSED;
  if (key != Key::None) InjectKey(key, isDown);
  // SDL sends no text event for these two keys, so their characters are added by hand. While a key
  // is held, its repeats add text each time, though the repeated press itself has no effect.
  if (isDown && key == Key::Backspace) InjectText("\b");
  if (isDown && key == Key::Return) InjectText("\n");
}

// The pointer stands in the middle of its pixel.
void MoveMouseTo(int x, int y) { InjectMouseMove(window::ToScreen(Vec2(x, y) + 0.5f)); }

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  constexpr std::array<int, kMouseButtonCount> kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  // The place in the array is the game's number: SDL's right button, 3, becomes 1. Further buttons
  // are ignored.
  const auto button = std::ranges::find(kButtons, event.button);
  if (button == kButtons.end()) return;
  // The position goes into the queue ahead of the button, so that the press is seen where it
  // happened.
  MoveMouseTo(event.x, event.y);
  InjectMouseButton(static_cast<int>(button - kButtons.begin()), event.state == SDL_PRESSED);
}

void OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.
  auto finger = std::ranges::find(gFingers, std::optional(event.fingerId));
  if (finger == gFingers.end()) {
    // A finger whose landing was not recorded has no id to report under.
    if (phase != TouchPhase::Began) return;
    // Takes the lowest free place. With fingers at 0 and 1, lifting the first lets the next one to
    // land become 0 again.
    finger = std::ranges::find(gFingers, std::optional<SDL_FingerID>());
    // The table grows only when no place is free. Growing may move it, so the iterator is taken
    // anew from emplace.
    if (finger == gFingers.end()) finger = gFingers.emplace(finger);
    *finger = event.fingerId;
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's.
  const Vec2 position = window::ToScreen(Vec2(event.x, event.y) * Vec2(window::Size()));
  InjectTouch(static_cast<int>(finger - gFingers.begin()), phase, position);
  // The place is emptied but not erased, since erasing would shift the ids of the other fingers.
  // It comes last because the id is still needed for the report.
  if (phase == TouchPhase::Ended) finger->reset();
}

}  // namespace

void InjectWindowEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: MoveMouseTo(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: InjectMouseWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: OnFinger(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: OnFinger(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: OnFinger(event.tfinger, TouchPhase::Ended); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_TEXTINPUT: InjectText(event.text.text); break;
    default: break;
  }
}

}  // namespace zambro::input
