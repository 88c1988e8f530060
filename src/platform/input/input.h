// Touches, the mouse and keys, as they stand in this frame. Positions are screen pixels from the bottom left.
// The desktop's mouse is a mouse and never a touch, and a finger is never a mouse.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace zambro {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  // Since the last frame.
};

// Escape is also the phone's back key. A key that types an ASCII character has the code of its lower case.
enum class Key {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Up = 273,
  Down = 274,
  Right = 275,
  Left = 276,
  Home = 278,
  End = 279,
  Menu = 319
};
ZAMBRO_ENUM_NAMES(Key, None, Backspace, Tab, Return, Escape, Space, Delete, Up, Down, Right, Left, Home, End,
                  Menu)

namespace input {

// Left, right and middle.
inline constexpr int kMouseButtonCount = 3;

// In the order they began. A touch is listed for the last time in the frame it ends.
std::span<const Touch> Touches();

Vec2 MousePosition();
bool IsMouseHeld(int button);
bool MouseWentDown(int button);
bool MouseWentUp(int button);
// Notches turned in this frame; away from the player is positive.
float MouseWheel();

bool IsKeyHeld(Key key);
bool KeyWentDown(Key key);
bool KeyWentUp(Key key);
std::span<const Key> KeysThatWentDown();
// UTF-8, with '\b' for each backspace and '\n' for each return. A held key repeats here.
const std::string& TypedText();

// What the window, a test or a scenario reports. It counts from the next frame, in order. What one frame
// cannot show waits for the one after, so a press and its release are always both seen, each at its place.

void InjectTouch(int fingerId, TouchPhase phase, Vec2 position);
void InjectMouseMove(Vec2 position);
void InjectMouseButton(int button, bool isDown);
void InjectMouseWheel(float notches);
void InjectKey(Key key, bool isDown);
void InjectText(std::string_view text);
bool HasWaitingEvents();

// A screen of the system's that lies over the game, as a phone's full-screen advert does, takes what begins
// while `isCovered()` is true: keys and buttons that go down, touches that begin, the wheel and typed text
// never reach the game. What was held before it came is still seen to end, so that nothing stays held.
// Without one, the game sees everything.
void SetCover(std::function<bool()> isCovered);

// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace input
}  // namespace zambro
