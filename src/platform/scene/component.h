// A piece of behaviour or data on a scene object, and the calls that the engine makes on it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/object.h"
#include "platform/routines/routine.h"
#include "platform/routines/scheduler.h"

namespace zambro {

class SceneObject;
class Transform;

// A constructor only sets defaults: the owner and the fields are there from OnCreate on.
class Component : public Object {
  ZAMBRO_TYPE(Component, Object)

 public:
  SceneObject& Owner() const { return *mOwner; }
  Transform& GetTransform() const;
  // That of its scene object.
  const std::string& Name() const override;

  // On the same scene object.
  Ref<Component> GetComponent(const TypeInfo& type) const;
  template <class T>
  Ref<T> GetComponent() const {
    return static_cast<T*>(GetComponent(T::StaticType()).Get());
  }

  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool IsRunning() const { return mIsRunning; }
  bool IsCreated() const { return mStage != Stage::New; }

  // The routine ends when the object is deactivated or the component destroyed; disabling the component
  // leaves it running. On an inactive object nothing starts, and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Takes effect at the next deferred destruction, so `this` holds for the rest of the callback.
  void Destroy();
  bool IsPendingDestroy() const;

  void VisitFields(FieldVisitor& field) override;

 protected:
  Component() = default;

  // Once, when the object is first active, whether or not the component is enabled. In a new tree every
  // component is created, parents first, before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before any of the per-frame calls below.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // After tweens and routines: the turn of animators and particles.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only on a component that was created. Everything destroyed along with it still exists.
  virtual void OnDestroy() {}

  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  // Before anything is destroyed at the program's end.
  virtual void OnQuit() {}
  virtual void OnMessage(std::string_view /*name*/, const std::string& /*argument*/) {}

  // Lower numbers get their per-frame calls first; equal ones get them in the order they were enabled.
  virtual int FrameOrder() const { return 0; }

 private:
  friend class Lifecycle;
  friend class SceneObject;

  enum class Stage { New, Creating, Created, Started, Ended };

  SceneObject* mOwner = nullptr;
  size_t mRunningIndex = 0;
  Stage mStage = Stage::New;
  bool mEnabled = true;
  bool mIsRunning = false;
  bool mIsPendingDestroy = false;
  bool mHasRoutines = false;
};

}  // namespace zambro
