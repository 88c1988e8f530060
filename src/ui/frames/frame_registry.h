// The registry of screen frames, and the bus on which the host tells their scripts what has happened:
//
//   M5UI2DParent::CallOnEvent("ZAMBRO_GAME_LEVEL_UP", {level});
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/object.h"
#include "platform/text/strings.h"
#include "scripting/variant.h"

namespace zambro {

class EventCamera;
class LuaCSFrame;
class SceneObject;
class WidgetRoot;

// The subscribers of one event, each once, in the order of delivery.
struct BetterListOnEvent {
  std::vector<Ref<LuaCSFrame>> list;

  void AddCheck(Ref<LuaCSFrame> frame);
  void RemoveCheck(Ref<LuaCSFrame> frame);
};

class M5UI2DParent {
 public:
  using EventArgs = std::span<const Variant>;

  // A screen that is less than this many times as high as it is wide counts as a tablet's.
  static constexpr float REFERENCE_PAD = 1.5f;

  // The root. The front end sets these, and they are null between two scenes.

  static inline Ref<EventCamera> NGUICamera;
  static inline Ref<SceneObject> ParentCanvas;

  static Ref<WidgetRoot> GetNGUIRoot();
  static Vec3 GetCanvasScale();
  // Sets the board's screen factors.
  static void AdaptNGUIPortrait(const WidgetRoot& root);
  // Forgets every frame and subscription, and destroys nothing.
  static void Clear();

  // Frames.

  // Without a parent the instance keeps the template's placement.
  static Ref<SceneObject> AddChild(Ref<SceneObject> parent, SceneObject& prefab);
  // A new frame starts hidden. Null when there is no template, or its root is no frame.
  static Ref<LuaCSFrame> GetOrCreateFrame(const std::string& name, Ref<SceneObject> prefab,
                                          Ref<SceneObject> root = nullptr);
  static void DestroyCSFrame(std::string_view name);
  static void DestroyGameObject(Ref<SceneObject> object);
  // Destroys the frame that has been hidden longest, if that is for more than 15 seconds.
  static void gc();

  // Events (event_bus.cpp).

  static void BindEventAndFrame(std::string_view eventName, Ref<LuaCSFrame> frame);
  static void RemoveEventAndFrame(std::string_view eventName, Ref<LuaCSFrame> frame);
  static void ClearEventAndFrame(Ref<LuaCSFrame> frame);

  // Delivers at once, to the frames that subscribe at this moment. A script's failure is only logged.
  static void CallOnEvent(std::string_view eventName, EventArgs args);
  static void CallOnEvent(std::string_view eventName, std::initializer_list<Variant> args = {}) {
    CallOnEvent(eventName, EventArgs(args.begin(), args.size()));
  }

  // Where set, it sees every post before the subscribers do.
  static inline std::function<void(std::string_view eventName, EventArgs args)> mObserver;

 private:
  struct FadeOutLowToHighComparer {
    static int32_t Compare(const LuaCSFrame& x, const LuaCSFrame& y);
  };

  static void DropDeadFrames();

  static inline std::recursive_mutex mCallOnEventThreadLock;
  static inline StringMap<Ref<LuaCSFrame>> childsCSFrame;
  static inline StringMap<BetterListOnEvent> eventsCSFrame;
};

}  // namespace zambro
