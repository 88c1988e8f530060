// Hands raw touches and mouse buttons to the registered handlers. It knows nothing of widgets.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

// A finger id is a touch's own, or the number of a mouse button. Positions are screen pixels.
class ITouchEvent {
 public:
  ITouchEvent() = default;
  ITouchEvent(const ITouchEvent&) = delete;
  ITouchEvent& operator=(const ITouchEvent&) = delete;
  // Unregisters the handler.
  virtual ~ITouchEvent();

  // True asks for this finger's moves and its end. Other handlers are offered it all the same.
  virtual bool OnTouchBegin(int fingerId, Vec2 pos) = 0;
  // Every frame, whether it has moved or not.
  virtual void OnTouchMove(int fingerId, Vec2 pos) = 0;
  // Lifted or cancelled.
  virtual void OnTouchEnd(int fingerId, Vec2 pos) = 0;
};

class TouchInputProvider final : public Component {
  ZAMBRO_TYPE(TouchInputProvider, Component)

 public:
  static Ref<TouchInputProvider> instance() { return mInstance; }
  static void Init();

  // Handlers may call both from their own callbacks. One that leaves gets no end for the fingers it holds.
  static void RegisterTouch(ITouchEvent* e);
  static void UnregisterTouch(const ITouchEvent* e);

 private:
  void OnFrame() override;
  int FrameOrder() const override { return kBeforeAllOthers; }

  static constexpr int kBeforeAllOthers = -1000;
  static inline Ref<TouchInputProvider> mInstance;
};

}  // namespace zambro
