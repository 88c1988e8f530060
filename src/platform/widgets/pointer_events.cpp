/*
 * Turns a frame's touches, mouse state and keys into widget events. For a pointer, Track finds the
 * object under it, then Press, Drag and Release take it through its states and send what follows
 * from them. Each finger and button keeps its own press and drag, while the selection, the
 * highlight and the tooltip are shared by them all. Keys and tooltips run last, when mCurrent is
 * null again, since they belong to no pointer.
 */
#include "platform/widgets/pointer_events.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/device/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/widget_events.h"
#include "platform/widgets/widget_root.h"

namespace zambro {
namespace {

constexpr float kDoubleClickSeconds = 0.35f;
// One notch of the wheel, as the scroll views' factors expect it.
constexpr float kScrollPerNotch = 0.1f;

template <class... Params, class... Args>
void Send(Ref<SceneObject> object, void (WidgetEventHandler::*event)(Params...), Args... args) {
  // An object switched off in the middle of a drag gets no further events, not even the end of the
  // drag.
  if (!object || !object->IsActiveInHierarchy()) return;
  // A handler that the event itself adds does not get it.
  for (size_t i = 0, count = object->ComponentCount(); i < count; ++i) {
    // The handler is a second base beside Component, so it takes a cast across; other components
    // give null and are passed over.
    auto* handler = dynamic_cast<WidgetEventHandler*>(&object->ComponentAt(i));
    if (handler != nullptr) Guarded("a widget event", [&] { (handler->*event)(args...); });
  }
}

}  // namespace

PointerEvents& PointerEvents::Get() {
  static PointerEvents events;
  return events;
}

void PointerEvents::RunFrame() {
  if (const Ref<EventCamera> camera = EventCamera::Current()) {
    const Ref<WidgetRoot> root = camera->Owner().GetComponentInParents<WidgetRoot>();
    const float unitsPerPixel = root ? root->PixelSizeAdjustment() : 1.f;
    // The camera's distances are in the root's units: 10 at 2 units per pixel become 5 pixels.
    // Without a current camera the last values stay.
    mDragDistance = camera->mDragDistance / unitsPerPixel;
    mClickDistance = camera->mClickDistance / unitsPerPixel;
    mTooltipSeconds = camera->mTooltipSeconds;
  }
  // Needs no OnSelect, which Send would withhold from an inactive object anyway.
  if (mSelected && !mSelected->IsActiveInHierarchy()) mSelected = nullptr;

  for (const Touch& touch : input::Touches()) RunTouch(touch);
  RunMouse();
  mCurrent = nullptr;
  RunKeys();
  RunTooltip();
}

void PointerEvents::RunTouch(const Touch& touch) {
  mScheme = ControlScheme::Touch;
  auto finger = std::ranges::find(mFingers, touch.fingerId, &Pointer::id);
  // Records are kept after release and used again for the same id. One first seen in the middle of
  // a touch is not down, and does nothing until a touch begins.
  if (finger == mFingers.end()) finger = mFingers.emplace(finger);
  finger->id = touch.fingerId;

  Track(*finger, touch.position);
  SetHighlighted(nullptr);
  if (touch.phase == TouchPhase::Began) {
    Press(*finger);
    // A finger held still thus brings up the tooltip of what it pressed. This must follow Press,
    // which sets the object.
    RestOn(finger->pressed);
  } else if (finger->isDown) {
    // Comes before the release, so that the movement of the last frame still counts.
    Drag(*finger);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      Release(*finger, touch.phase == TouchPhase::Canceled);
    }
  }
}

// The mouse hovers only from its first use until the next touch: a device without one points at nothing.
void PointerEvents::RunMouse() {
  bool isUsed = input::MousePosition() != mMousePosition || input::MouseWheel() != 0.f;
  mMousePosition = input::MousePosition();
  for (int button = 0; button < input::kMouseButtonCount; ++button) {
    mButtons[button].id = WidgetTouch::kLeftButtonId - button;
    // A button that is down counts as use even after a touch, or its release could go unseen.
    isUsed |= input::MouseWentDown(button) || mButtons[button].isDown;
  }
  if (isUsed) mScheme = ControlScheme::Mouse;
  if (mScheme != ControlScheme::Mouse) return;

  Pointer& left = mButtons.front();
  Track(left, mMousePosition);
  for (int button = 0; button < input::kMouseButtonCount; ++button) RunMouseButton(button);

  mCurrent = &left;
  if (std::ranges::none_of(mButtons, &Pointer::isDown)) {
    // While a button is down nothing new is highlighted, and leaving the highlighted object only
    // clears it.
    SetHighlighted(left.current);
  } else if (left.current != mHighlighted) {
    SetHighlighted(nullptr);
  }
  if (const float notches = input::MouseWheel(); notches != 0.f) {
    Send(left.current, &WidgetEventHandler::OnScroll, notches * kScrollPerNotch);
  }
}

void PointerEvents::RunMouseButton(int button) {
  Pointer& pointer = mButtons[button];
  if (!pointer.isDown && !input::MouseWentDown(button)) return;
  // The left button was tracked already. A second time would make its delta 0 and lose the drag.
  if (button != 0) Track(pointer, mMousePosition);
  mCurrent = &pointer;
  if (!pointer.isDown) {
    RestOn(nullptr);
    Press(pointer);
    // The release is looked for from the next frame on, so a click shorter than a frame still
    // sends both events.
    return;
  }
  Drag(pointer);
  if (!input::IsMouseHeld(button)) Release(pointer, false);
}

void PointerEvents::RunKeys() {
  if (!input::TypedText().empty())
    Send(mSelected, &WidgetEventHandler::OnText, std::string_view(input::TypedText()));
  // The selection is read anew for each key, since a handler may change it.
  for (const Key key : input::KeysThatWentDown()) Send(mSelected, &WidgetEventHandler::OnKey, key);
}

void PointerEvents::RunTooltip() {
  if (!mRestedOn || mIsTooltipShown) return;
  mRestSeconds += clocks::UnscaledDeltaTime();
  mIsTooltipShown = mRestSeconds >= mTooltipSeconds;
  if (mIsTooltipShown) Send(mRestedOn, &WidgetEventHandler::OnTooltip, true);
}

void PointerEvents::Track(Pointer& pointer, Vec2 position) {
  pointer.lastPosition = std::exchange(pointer.position, position);
  pointer.delta = position - pointer.lastPosition;
  const Ref<EventCamera> camera = EventCamera::Current();
  const EventCamera::Hit hit = camera ? camera->HitTest(position) : EventCamera::Hit{};
  mHovered = pointer.current = hit.object;
  // A miss keeps the point of the last hit.
  if (hit.object) mLastHitPoint = hit.point;
  mCurrent = &pointer;
}

void PointerEvents::Press(Pointer& pointer) {
  pointer.lastPosition = pointer.position;
  pointer.delta = pointer.totalDelta = Vec2(0.f);
  // Starting with the pressed object itself keeps a new drag from sending it OnDragOver.
  pointer.pressed = pointer.draggedOver = pointer.current;
  pointer.clickRule = ClickRule::WhenReleasedOverIt;
  pointer.isDragging = false;
  pointer.isDown = true;
  Select(pointer.pressed);
  Send(pointer.pressed, &WidgetEventHandler::OnPress, true);
}

void PointerEvents::Drag(Pointer& pointer) {
  if (pointer.delta == Vec2(0.f) || !pointer.pressed) return;
  pointer.totalDelta += pointer.delta;
  const float distance = glm::length(pointer.totalDelta);
  if (!pointer.isDragging) {
    // The distance is the net one from the press, not the length of the path. Leaving the pressed
    // object starts the drag at once.
    if (distance <= mDragDistance && pointer.current == pointer.pressed) return;
    pointer.isDragging = true;
    // The first drag makes up for the movement held back: at a limit of 10, two moves of 6 the
    // same way send one delta of 12.
    pointer.delta = pointer.totalDelta;
    RestOn(nullptr);
    Send(pointer.pressed, &WidgetEventHandler::OnDragStart);
  }
  SetDraggedOver(pointer, pointer.current);

  // Scroll views ask for their rule at every drag, which must not bring back a click that is lost.
  const bool wasClickLost = pointer.clickRule == ClickRule::Never;
  Send(pointer.pressed, &WidgetEventHandler::OnDrag, pointer.delta);
  // Net distance shrinks when the pointer returns, so a lost click has to stay lost until the next
  // press.
  if (wasClickLost || (pointer.clickRule == ClickRule::WhenBarelyMoved && distance > mClickDistance)) {
    pointer.clickRule = ClickRule::Never;
  }
}

void PointerEvents::Release(Pointer& pointer, bool isCanceled) {
  const Ref<SceneObject> pressed = pointer.pressed;
  pointer.isDown = false;
  RestOn(nullptr);
  if (pointer.isDragging) {
    // What lies under the pointer gets OnDragOut before the dragged object gets OnDragEnd.
    SetDraggedOver(pointer, nullptr);
    Send(pressed, &WidgetEventHandler::OnDragEnd);
  }
  Send(pressed, &WidgetEventHandler::OnPress, false);

  if (pressed && !isCanceled) {
    // Let go elsewhere, a drag is a drop; over the pressed object even a drag can still click, if
    // the rule allows. A canceled touch does neither.
    if (pointer.current != pressed) {
      if (pointer.isDragging) Send(pointer.current, &WidgetEventHandler::OnDrop, pressed);
    } else if (pointer.clickRule != ClickRule::Never) {
      Click(pressed);
    }
  }
  pointer.pressed = nullptr;
  pointer.isDragging = false;
}

void PointerEvents::Click(Ref<SceneObject> object) {
  const float now = clocks::UnscaledTime();
  const bool isSecond = object == mLastClicked && now - mLastClickTime < kDoubleClickSeconds;
  // Forgetting the object after a double click makes a third click a first one again: clicks at 0,
  // 0.2 and 0.4 seconds give one double click.
  mLastClicked = isSecond ? nullptr : object;
  mLastClickTime = now;
  Send(object, &WidgetEventHandler::OnClick);
  if (isSecond) Send(object, &WidgetEventHandler::OnDoubleClick);
}

void PointerEvents::Select(Ref<SceneObject> object) {
  if (object == mSelected) return;
  Send(std::exchange(mSelected, object), &WidgetEventHandler::OnSelect, false);
  // The handler of the old selection may have selected something else, and then this object is not
  // told.
  if (mSelected == object) Send(object, &WidgetEventHandler::OnSelect, true);
}

void PointerEvents::SetDraggedOver(Pointer& pointer, Ref<SceneObject> object) {
  if (object == pointer.draggedOver) return;
  Send(std::exchange(pointer.draggedOver, object), &WidgetEventHandler::OnDragOut, pointer.pressed);
  Send(object, &WidgetEventHandler::OnDragOver, pointer.pressed);
}

void PointerEvents::SetHighlighted(Ref<SceneObject> object) {
  if (object == mHighlighted) return;
  RestOn(object);
  Send(std::exchange(mHighlighted, object), &WidgetEventHandler::OnHover, false);
  Send(object, &WidgetEventHandler::OnHover, true);
}

void PointerEvents::RestOn(Ref<SceneObject> object) {
  const Ref<SceneObject> previous = std::exchange(mRestedOn, object);
  mRestSeconds = 0.f;
  // The old object hears of it only if its tooltip was up. The rest time starts anew even for the
  // same object.
  if (std::exchange(mIsTooltipShown, false)) Send(previous, &WidgetEventHandler::OnTooltip, false);
}

}  // namespace zambro
