/*
 * Turns a queue of reported events into a state that stays fixed for a frame. The Inject functions
 * only append to the queue. BeginFrame clears what belonged to the last frame, then offers the
 * events in order to the Apply overloads until one refuses, and the rest wait. The query functions
 * read the result, so they change only when BeginFrame or Reset runs.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

namespace zambro::input {
namespace {

// Keys or mouse buttons.
template <class Id>
class Switches {
 public:
  bool IsHeld(Id id) const { return Has(mHeld, id); }
  bool WentDown(Id id) const { return Has(mWentDown, id); }
  bool WentUp(Id id) const { return Has(mWentUp, id); }
  bool HasAnyChanged() const { return !mWentDown.empty() || !mWentUp.empty(); }
  std::span<const Id> AllThatWentDown() const { return mWentDown; }

  // False when it has changed in this frame already.
  bool Set(Id id, bool isDown) {
    // A repeated press of a held key, or a release of one that is up, is used up without effect
    // and never counts as a new change.
    if (isDown == IsHeld(id)) return true;
    // One change per id and frame. If a press and its release arrive together, the press is taken
    // now and the release in the next frame, so a quick tap cannot vanish.
    if (WentDown(id) || WentUp(id)) return false;
    (isDown ? mWentDown : mWentUp).push_back(id);
    std::erase(mHeld, id);
    if (isDown) mHeld.push_back(id);
    return true;
  }

  // Only the changes are forgotten; what is held stays held until its release arrives.
  void BeginFrame() {
    mWentDown.clear();
    mWentUp.clear();
  }

 private:
  static bool Has(const std::vector<Id>& ids, Id id) { return std::ranges::find(ids, id) != ids.end(); }

  std::vector<Id> mHeld;
  std::vector<Id> mWentDown;
  std::vector<Id> mWentUp;
};

struct MouseMove {
  Vec2 position;
};
struct MouseButton {
  int button;
  bool isDown;
};
struct WheelTurn {
  float notches;
};
struct KeyChange {
  Key key;
  bool isDown;
};
using Event = std::variant<Touch, MouseMove, MouseButton, WheelTurn, KeyChange, std::string>;

struct State {
  std::vector<Event> waiting;
  std::vector<Touch> touches;
  Vec2 mousePosition{0.f};
  // Whether the position changed in this frame, which holds back the release of a held button.
  bool hasMouseMoved = false;
  Switches<int> buttons;
  float wheel = 0.f;
  Switches<Key> keys;
  std::string typed;
};

State gState;
// Kept outside State, so Reset leaves the cover in place.
std::function<bool()> gIsCovered;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Each of these is false when its event must wait for the next frame. A release waits behind a move because
// a drag takes its position only from the frames in which it is held.

bool Apply(const Touch& event) {
  const auto touch = std::ranges::find(gState.touches, event.fingerId, &Touch::fingerId);
  if (touch == gState.touches.end()) {
    // A finger not in the list can only begin. Its moves and its end are dropped, as happens to
    // the rest of a touch whose start a cover took.
    if (event.phase == TouchPhase::Began) gState.touches.push_back(event);
    return true;
  }
  // A beginning has to be seen for a frame before anything follows it. An ended touch is still
  // listed, so a new one with the same id waits until ForgetLastFrame has removed the old.
  if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) return false;
  if (IsOver(event.phase) && touch->phase == TouchPhase::Moved) return false;

  // The order matters: an end that also brings a new position first marks the touch as moved, and
  // the next line then overrules that.
  if (event.position != touch->position) touch->phase = TouchPhase::Moved;
  if (IsOver(event.phase)) touch->phase = event.phase;
  // Several moves in one frame add up: from 10 to 14 and on to 20 gives a delta of 10. The old
  // position is needed here, so it is replaced only afterwards.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  return true;
}

bool Apply(const MouseMove& event) {
  // Must come before the other checks: the window reports a position with each button event, and
  // an unchanged one should neither wait nor delay a release.
  if (event.position == gState.mousePosition) return true;
  // After a button has changed, the position stays put for the frame, so the game sees the click
  // where it happened.
  if (gState.buttons.HasAnyChanged()) return false;
  gState.mousePosition = event.position;
  gState.hasMouseMoved = true;
  return true;
}

bool Apply(const MouseButton& event) {
  if (!event.isDown && gState.hasMouseMoved && gState.buttons.IsHeld(event.button)) return false;
  return gState.buttons.Set(event.button, event.isDown);
}

bool Apply(const WheelTurn& event) {
  gState.wheel += event.notches;
  return true;
}

bool Apply(const KeyChange& event) { return gState.keys.Set(event.key, event.isDown); }

bool Apply(const std::string& text) {
  gState.typed += text;
  return true;
}

// What a cover takes: everything that would start something in the game.
bool Begins(const Event& event) {
  // Moves and ends pass through the cover, and so do releases of buttons and keys below.
  if (const auto* touch = std::get_if<Touch>(&event)) return touch->phase == TouchPhase::Began;
  if (const auto* button = std::get_if<MouseButton>(&event)) return button->isDown;
  if (const auto* key = std::get_if<KeyChange>(&event)) return key->isDown;
  return std::holds_alternative<WheelTurn>(event) || std::holds_alternative<std::string>(event);
}

void ForgetLastFrame() {
  std::erase_if(gState.touches, [](const Touch& touch) { return IsOver(touch.phase); });
  // Rebuilding the touch without a delta sets that back to zero. A finger that rests sends no
  // events, so this is what makes it stationary.
  for (Touch& touch : gState.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  gState.hasMouseMoved = false;
  gState.buttons.BeginFrame();
  gState.wheel = 0.f;
  gState.keys.BeginFrame();
  gState.typed.clear();
}

}  // namespace

// A view of the live list, good only until the next BeginFrame or Reset. The same holds for
// KeysThatWentDown.
std::span<const Touch> Touches() { return gState.touches; }

Vec2 MousePosition() { return gState.mousePosition; }
bool IsMouseHeld(int button) { return gState.buttons.IsHeld(button); }
bool MouseWentDown(int button) { return gState.buttons.WentDown(button); }
bool MouseWentUp(int button) { return gState.buttons.WentUp(button); }
float MouseWheel() { return gState.wheel; }

bool IsKeyHeld(Key key) { return gState.keys.IsHeld(key); }
bool KeyWentDown(Key key) { return gState.keys.WentDown(key); }
bool KeyWentUp(Key key) { return gState.keys.WentUp(key); }
std::span<const Key> KeysThatWentDown() { return gState.keys.AllThatWentDown(); }
const std::string& TypedText() { return gState.typed; }

void InjectTouch(int fingerId, TouchPhase phase, Vec2 position) {
  gState.waiting.emplace_back(Touch{fingerId, phase, position});
}
void InjectMouseMove(Vec2 position) { gState.waiting.emplace_back(MouseMove{position}); }
void InjectMouseButton(int button, bool isDown) { gState.waiting.emplace_back(MouseButton{button, isDown}); }
void InjectMouseWheel(float notches) { gState.waiting.emplace_back(WheelTurn{notches}); }
void InjectKey(Key key, bool isDown) { gState.waiting.emplace_back(KeyChange{key, isDown}); }
void InjectText(std::string_view text) { gState.waiting.emplace_back(std::string(text)); }
bool HasWaitingEvents() { return !gState.waiting.empty(); }

void SetCover(std::function<bool()> isCovered) { gIsCovered = std::move(isCovered); }

void BeginFrame() {
  ForgetLastFrame();
  // Asked once, so one answer holds for the whole frame. An event that has waited is judged by the
  // cover of the frame that takes it, not of the one that reported it.
  const bool isCovered = gIsCovered && gIsCovered();
  auto next = gState.waiting.begin();
  for (; next != gState.waiting.end(); ++next) {
    if (isCovered && Begins(*next)) continue;
    // Stopping at the first refusal, instead of skipping it, keeps later events from overtaking.
    // Press, release and press of one button thus take three frames.
    if (!std::visit([](const auto& event) { return Apply(event); }, *next)) break;
  }
  // Removes the events that were applied and those the cover took; the refused one is now first in
  // line.
  gState.waiting.erase(gState.waiting.begin(), next);
}

void Reset() { gState = {}; }

}  // namespace zambro::input
