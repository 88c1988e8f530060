// An object to tween, and a record of the callbacks that were made.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "support/engine_test.h"

namespace zambro::test {

class TweenTest : public EngineTest {
 protected:
  static constexpr float kNear = 1e-3f;

  Callback<> Note(char mark) {
    return Callback<>::WithoutOwner([this, mark] { mCalls += mark; });
  }
  Tween Slide(float x, float seconds) {
    return tween::LocalMove(mTransform, Axis::X, x, seconds).SetEase(Ease::Linear);
  }
  float X() const { return mTransform->LocalPosition().x; }

  Ref<SceneObject> mObject = SceneObject::Create("Tweened");
  Ref<Transform> mTransform = mObject->GetTransform();
  std::string mCalls;
};

}  // namespace zambro::test
