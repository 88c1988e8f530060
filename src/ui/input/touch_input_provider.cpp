#include "ui/input/touch_input_provider.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/app/game_app.h"
#include "platform/base/scope_exit.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

namespace zambro {
namespace {

// A handler that leaves is only blanked out while input is being delivered, so that no walk loses its place.
class Dispatcher {
 public:
  // Never destroyed, since a handler may outlive any static.
  static Dispatcher& Get() {
    static auto* const kDispatcher = new Dispatcher;
    return *kDispatcher;
  }

  void Add(ITouchEvent* handler) {
    if (handler != nullptr && std::ranges::count(mTouchEvents, handler) == 0) mTouchEvents.push_back(handler);
  }

  void Remove(const ITouchEvent* handler) {
    std::ranges::replace(mTouchEvents, handler, nullptr);
    for (auto& [finger, items] : mTouchItems) {
      for (TouchItem& item : items) {
        if (item.ev == handler) item = {};
      }
    }
    if (!mIsDelivering) DropBlanks();
  }

  void DeliverFrame() {
    if (mTouchEvents.empty()) return;
    mIsDelivering = true;
    const ScopeExit finish([this] {
      mIsDelivering = false;
      DropBlanks();
    });
    if (input::Touches().empty()) {
      DeliverMouse();
    } else {
      DeliverTouches();
    }
  }

 private:
  struct TouchItem {
    ITouchEvent* ev = nullptr;
    bool bStart = false;  // From a begin that it claimed to the end of that touch.
  };

  void DeliverTouches() {
    for (const Touch& touch : input::Touches()) {
      if (touch.phase == TouchPhase::Began) {
        Begin(touch.fingerId, touch.position);
      } else {
        const bool isDown = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        MoveOrEnd(touch.fingerId, touch.position, isDown);
      }
    }
  }

  void DeliverMouse() {
    for (int button = 0; button < input::kMouseButtonCount; ++button) {
      if (input::MouseWentDown(button)) {
        Begin(button, input::MousePosition());
      } else {
        MoveOrEnd(button, input::MousePosition(), input::IsMouseHeld(button));
      }
    }
  }

  // By index, since a handler may register another, which is then offered the same touch.
  void Begin(int finger, Vec2 position) {
    std::vector<TouchItem>& items = mTouchItems[finger];
    for (size_t i = 0; i < mTouchEvents.size(); ++i) {
      ITouchEvent* const handler = mTouchEvents[i];
      if (handler == nullptr || !handler->OnTouchBegin(finger, position)) continue;
      if (mTouchEvents[i] == nullptr) continue;

      const auto item = std::ranges::find(items, handler, &TouchItem::ev);
      (item != items.end() ? *item : items.emplace_back()) = {handler, true};
    }
  }

  void MoveOrEnd(int finger, Vec2 position, bool isDown) {
    const auto found = mTouchItems.find(finger);
    if (found == mTouchItems.end()) return;
    for (TouchItem& item : found->second) {
      if (!item.bStart) continue;
      item.bStart = isDown;
      if (isDown) {
        item.ev->OnTouchMove(finger, position);
      } else {
        item.ev->OnTouchEnd(finger, position);
      }
    }
  }

  void DropBlanks() {
    std::erase(mTouchEvents, nullptr);
    for (auto& [finger, items] : mTouchItems) {
      std::erase_if(items, [](const TouchItem& item) { return item.ev == nullptr; });
    }
  }

  std::vector<ITouchEvent*> mTouchEvents;
  // By finger id, in the order in which the handlers first claimed it.
  std::map<int, std::vector<TouchItem>> mTouchItems;
  bool mIsDelivering = false;
};

}  // namespace

ITouchEvent::~ITouchEvent() { TouchInputProvider::UnregisterTouch(this); }

void TouchInputProvider::Init() {
  if (mInstance) return;
  const Ref<SceneObject> parent = GameApp::mInstance ? GameApp::GetGameObject() : nullptr;
  mInstance = SceneObject::Create("TouchInputProvider", parent)->AddComponent<TouchInputProvider>();
}

void TouchInputProvider::RegisterTouch(ITouchEvent* e) { Dispatcher::Get().Add(e); }
void TouchInputProvider::UnregisterTouch(const ITouchEvent* e) { Dispatcher::Get().Remove(e); }

// A handler's failure ends this frame's pass; the frame loop logs it.
void TouchInputProvider::OnFrame() { Dispatcher::Get().DeliverFrame(); }

}  // namespace zambro
