// The script class "LuaCSFrame".

#include "scripting/script_api.h"
#include "ui/frames/frame.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/script_object.h"
#include "ui/script_api/ui_module.h"

namespace zambro {
namespace {

// The handle of a destroyed frame fails as any use of a missing object does.
LuaCSFrame& RequireFrame(std::string_view method) {
  if (lua_isuserdata(CurrentState(), 1) != 0 && GetVarObject(1).IsNull()) throw MissingObjectError();
  RequireTypes<LuaCSFrame>(method);
  return *Get<LuaCSFrame>(1);
}

int RegisterEvent(lua_State*) {
  RequireArgCount(2, "Usage: RegisterEvent(\"event\")");
  LuaCSFrame& frame = RequireFrame("Frame:RegisterEvent");
  M5UI2DParent::BindEventAndFrame(LuaToNGUI::GetEventName(2), frame);
  return 0;
}

int UnregisterEvent(lua_State*) {
  RequireArgCount(2, "Usage: UnregisterEvent(\"event\")");
  LuaCSFrame& frame = RequireFrame("Frame:UnregisterEvent");
  M5UI2DParent::RemoveEventAndFrame(LuaToNGUI::GetEventName(2), frame);
  return 0;
}

int GetFrameStrata(lua_State*) {
  return Put(static_cast<NGUIFrameStrata>(RequireFrame("Frame:GetFrameStrata").GetFrameStrata()));
}

int SetFrameStrata(lua_State*) {
  RequireArgCount(2, "Usage: SetFrameStrata(\"Strata\")");
  LuaCSFrame& frame = RequireFrame("Frame:SetFrameStrata");
  frame.SetFrameStrata(static_cast<int32_t>(Get<NGUIFrameStrata>(2)));
  return 0;
}

int SetFrameLevel(lua_State*) {
  RequireArgCount(2, "Usage: SetFrameLevel(\"frameLevel\")");
  RequireFrame("Frame:SetFrameLevel").SetFrameLevel(Get<int32_t>(2));
  return 0;
}

int GetFrameLevel(lua_State*) { return Put(RequireFrame("Frame:GetFrameLevel").GetFrameLevel()); }

int Hide(lua_State*) {
  RequireArgCount(1, "Usage: Hide()");
  RequireFrame("Frame:Hide").BringToBack();
  return 0;
}

int Show(lua_State*) {
  RequireFrame("Frame:Show").BringToFront(GetOr(2, 0.f));
  return 0;
}

int IsFrameShown(lua_State*) {
  RequireArgCount(1, "Usage: IsShown()");
  return Put(!RequireFrame("Frame:IsShown").BACKGROUND());
}

}  // namespace

void LuaToFrame::Register(lua_State*) {
  const auto scope = RgsClass<LuaCSFrame, Component>("LuaCSFrame");
  FunctionX("RegisterEvent", RegisterEvent);
  FunctionX("UnregisterEvent", UnregisterEvent);
  FunctionX("GetName", LuaToScriptObject::GetName);
  FunctionX("GetFrameStrata", GetFrameStrata);
  FunctionX("SetFrameStrata", SetFrameStrata);
  FunctionX("SetFrameLevel", SetFrameLevel);
  FunctionX("GetFrameLevel", GetFrameLevel);
  FunctionX("Hide", Hide);
  FunctionX("Show", Show);
  FunctionX("IsShown", IsFrameShown);
}

}  // namespace zambro
