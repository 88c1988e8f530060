// Makes the engine's calls on components, each guarded so that a failure is logged and the frame goes on.
// For the scene and the frame loop only.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/object.h"

namespace zambro {

class Component;
class SceneObject;

class Lifecycle {
 public:
  static const SceneObject& World();

  // After a change of an object's own state or of its parent.
  static void UpdateActive(SceneObject& object);
  static void CreateIfActive(Component& component);
  static void UpdateRunning(Component& component);
  static void Deliver(Component& component, std::string_view name, const std::string& argument);
  static void QueueDestruction(Object& objectOrComponent);

  static void RunFirstFrames();
  static void RunFixedStep();
  static void RunFrame();
  static void RunAnimation();
  static void RunLateFrame();
  static void DestroyPending();

  static void AnnounceFocus(bool hasFocus);
  static void AnnouncePause(bool isPaused);
  static void AnnounceQuit();
  static void DestroyEverything();

 private:
  template <class... Args>
  static void Call(Component& component, void (Component::*callback)(Args...), Args... args);
  template <class... Args>
  static void Announce(void (Component::*callback)(Args...), Args... args);
  static void CallRunning(void (Component::*callback)());
  static void TidyRunning();
  static void PropagateActive(SceneObject& object);
  static void End(Component& component);
  static bool EndTree(SceneObject& object);
  static void DestroyNow(SceneObject& object);
  static void DestroyNow(Component& component);
};

}  // namespace zambro
