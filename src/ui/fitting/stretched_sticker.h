// Measures the screen in the units of the widget root, and then calls those who fit themselves to it.
#pragma once

#include <utility>

#include "platform/base/math.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/callback_list.h"

namespace zambro {

class WidgetRoot;

class StretchedSticker final : public Component {
  ZAMBRO_TYPE(StretchedSticker, Component)

 public:
  // Null without a container, or without a sticker on it.
  static Ref<StretchedSticker> On(Ref<SceneObject> container) {
    return container ? container->GetComponent<StretchedSticker>() : nullptr;
  }

  // Callers pass `runOnlyOnce` as `oneShot`. Markers are placed by the first list and read by the second.
  void AddOnStretched(Callback<> callback, bool oneShot) {
    mEventOnStretched.Add(std::move(callback), oneShot);
  }
  void AddOnAfterStretched(Callback<> callback, bool oneShot) {
    mEventOnAfterStretched.Add(std::move(callback), oneShot);
  }

  // The same, but once it has measured they call at once instead.
  void WhenStretched(Callback<> callback) { CallOrAdd(mEventOnStretched, std::move(callback)); }
  void WhenAfterStretched(Callback<> callback) { CallOrAdd(mEventOnAfterStretched, std::move(callback)); }

  void DoStretched();

  void VisitFields(FieldVisitor& field) override;

  Vec2 borderPadding{0.f};
  bool runOnlyOnce = true;
  // The measure, less the padding.
  int mRawWidth = 2;
  int mRawHeight = 2;
  // Whether it has measured.
  bool mStarted = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void ScreenSizeChanged();
  void CallOrAdd(CallbackList& list, Callback<> callback);

  CallbackList mEventOnStretched;
  CallbackList mEventOnAfterStretched;
  Ref<WidgetRoot> mRoot;
};

}  // namespace zambro
