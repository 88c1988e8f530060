// The script module "uGUI".

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/widgets/event_camera.h"
#include "scripting/script_api.h"
#include "ui/frames/frame.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/ui_module.h"

namespace zambro {
namespace {

// Names for the scripts' back navigation. It knows nothing of whether their frames still exist.
std::vector<std::string> mFrameStack;

LuaRgsTableX ModuleTable() {
  // The scope leaves the module's table on top of the Lua stack, so index -1 has to be read while
  // the scope is alive.
  const auto scope = RgsM(LuaToNGUI::libName);
  return GetTable(CurrentState(), -1);
}

// Gives the frame's instance table, or nil when the second argument is no object or no frame comes
// back.
int CreateFrame(lua_State*) {
  RequireArgCount(2, "Usage: CreateFrame(\"name\", \"prefab\")");
  if (!IsType<SceneObject>(2)) return PutNil();
  const auto name = Get<std::string>(1);
  const Ref<LuaCSFrame> frame = M5UI2DParent::GetOrCreateFrame(name, GetGameObject(2));
  if (!frame) return PutNil();
  // A frame without a name gets no entry, and Unref passes over empty names to match.
  if (!name.empty()) ModuleTable().Add(name, frame->m_ref_self);
  return Put(frame->m_ref_self);
}

int DestroyFrame(lua_State*) {
  RequireArgCount(1, "Usage: DestroyFrame(\"frameName\")");
  // An argument that is not text is ignored. The name stays on mFrameStack if it was pushed there.
  if (IsType<std::string>(1)) M5UI2DParent::DestroyCSFrame(Get<std::string>(1));
  return 0;
}

int GetNGUIParent(lua_State*) { return Put(M5UI2DParent::ParentCanvas); }

int SendNGUIEvent(lua_State*) {
  M5UI2DParent::CallOnEvent(LuaToNGUI::GetEventName(1));
  return 0;
}

int PushFrameStack(lua_State*) {
  // Empty names are dropped, but a name may be pushed twice and then comes off twice.
  if (auto name = Get<std::string>(1); !name.empty()) mFrameStack.push_back(std::move(name));
  return 0;
}

int PopFrameStack(lua_State*) {
  if (mFrameStack.empty()) return PutNil();
  // The name goes to the script before pop_back, which destroys the string that back() refers to.
  Put(mFrameStack.back());
  mFrameStack.pop_back();
  return 1;
}

// The conversion is a template argument, so each instance is a plain function that can be
// registered. Without a camera the script gets no result.
template <Vec3 (Camera::*Convert)(Vec3) const>
int ConvertPoint(lua_State*) {
  const Ref<Camera> camera = M5UI2DParent::NGUICamera->GetCamera();
  return camera ? Put(((*camera).*Convert)(Get<Vec3>(1))) : 0;
}

template <Vec2 WidgetTouch::* Position>
int GetTouchPosition(lua_State*) {
  // There is a current touch only at times; otherwise the script gets no result.
  const WidgetTouch* touch = EventCamera::CurrentTouch();
  return touch != nullptr ? Put(touch->*Position) : 0;
}

}  // namespace

std::string LuaToNGUI::GetEventName(int index) {
  if (!IsType<std::string>(index)) throw std::invalid_argument("an event needs a name");
  return Get<std::string>(index);
}

void LuaToNGUI::Unref(lua_State* L, std::string_view frameName, const LuaTable& instance) {
  if (frameName.empty() || !instance) return;
  const auto scope = RgsM(libName);
  const int module = lua_gettop(L);
  lua::RawGetField(L, module, frameName);
  instance.Push(L);
  // The entry and the dying instance are compared by identity, without metamethods. A newer frame
  // of the same name has another table, so its entry stays.
  if (lua_rawequal(L, -1, -2) == 0) return;
  // Setting a field to nil is how Lua removes a key.
  lua_pushnil(L);
  lua::RawSetField(L, module, frameName);
}

void LuaToNGUI::Register(lua_State*) {
  // FunctionX is given no table, so this scope must stay open until the last function is
  // registered.
  const auto scope = RgsM(libName);
  FunctionX("CreateFrame", CreateFrame);
  FunctionX("DestroyFrame", DestroyFrame);
  FunctionX("GetNGUIParent", GetNGUIParent);
  FunctionX("SendNGUIEvent", SendNGUIEvent);
  FunctionX("PushFrameStack", PushFrameStack);
  FunctionX("PopFrameStack", PopFrameStack);
  FunctionX("WorldToScreenPoint", ConvertPoint<&Camera::WorldToScreenPoint>);
  FunctionX("ScreenToWorldPoint", ConvertPoint<&Camera::ScreenToWorldPoint>);
  FunctionX("GetTouchPos", GetTouchPosition<&WidgetTouch::position>);
  FunctionX("GetLastTouchPos", GetTouchPosition<&WidgetTouch::lastPosition>);
  FunctionX("ScreenSnapshot", GO_ScreenSnapshot);
}

}  // namespace zambro
