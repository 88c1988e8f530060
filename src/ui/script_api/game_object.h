// The "GO_" members of every scene object's handle. Those declared here are lent to the widget classes.
#pragma once

#include "platform/scene/scene_object.h"

struct lua_State;

namespace zambro {

class LuaToGameObject {
 public:
  static void Register(lua_State* L);

  static int GO_SetPosition(lua_State* L);
  static int GO_GetPosition(lua_State* L);
  static int GetNGUILazyTexture(lua_State* L);
  static int GO_TweenNGUIPopScale(lua_State* L);

  // The properties "GO_index" and "GO_depth".
  static int get_GO_gameId(lua_State* L);
  static int set_GO_gameId(lua_State* L);
  static int get_GO_depth(lua_State* L);
  static int set_GO_depth(lua_State* L);

  // The child that an argument selects by index or path; null when there is none. Any other argument selects
  // the object itself. Throws for a negative index, and for a child of a missing object.
  static Ref<SceneObject> SelectChild(Ref<SceneObject> object, int position);

  // Of the object, or of its child at the path in the argument at `position` when there is that argument.
  template <class T>
  static Ref<T> GetComponent(Ref<SceneObject> object, int position) {
    return ObjectOrNamedChild(object, position).template GetComponent<T>();
  }
  // The same for the call's first argument.
  template <class T>
  static Ref<T> GetSelfComponent(int position) {
    return GetComponent<T>(Self(), position);
  }

 private:
  static Ref<SceneObject> Self();
  static SceneObject& ObjectOrNamedChild(Ref<SceneObject> object, int position);
  static void RegisterTweens();
};

}  // namespace zambro
