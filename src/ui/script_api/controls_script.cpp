// The script classes "CheckButton", "InputField" and "Slider".
#include <string_view>

#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "scripting/binding/event_delegate.h"
#include "scripting/script_api.h"
#include "ui/script_api/game_object.h"
#include "ui/script_api/script_object.h"
#include "ui/script_api/widget_classes.h"

namespace zambro {
namespace {

template <class Control>
int Switch(bool isOn, std::string_view method) {
  RequireArgCount(1, isOn ? R"(Usage: Enable("void"))" : R"(Usage: Disable("void"))");
  RequireObject<Control>(method).SetEnabled(isOn);
  return 0;
}

int GetChecked(lua_State*) {
  RequireArgCount(1, "Usage: GetChecked()");
  return Put(RequireObject<Toggle>("CheckButton:GetChecked").Value());
}

int SetChecked(lua_State*) {
  RequireObject<Toggle>("CheckButton:SetChecked").SetValue(Get<bool>(2));
  return 0;
}

int GetCheckedTexture(lua_State*) {
  RequireArgCount(1, "Usage: GetCheckedTexture()");
  return Put(Cast<SpriteWidget>(RequireObject<Toggle>("CheckButton:GetCheckedTexture").CheckMark()));
}

int GetTextField(lua_State*) { return Put(RequireObject<TextInput>("InputField:GetTextField").GetLabel()); }
int GetInputText(lua_State*) { return Put(RequireObject<TextInput>("InputField.text").Value()); }

int SetInputText(lua_State*) {
  RequireObject<TextInput>("InputField.text").SetValue(Get<std::string_view>(kPropertyValue));
  return 0;
}

int GetSliderValue(lua_State*) { return Put(RequireObject<Slider>("Slider.value").Value()); }

int SetSliderValue(lua_State*) {
  RequireObject<Slider>("Slider.value").SetValue(Get<float>(kPropertyValue));
  return 0;
}

int SetOnValueChanged(lua_State*) {
  return EventDelegate_Set(RequireObject<Slider>("Slider.OnValueChanged").mOnChange);
}

void AddSharedMembers() {
  FunctionX("SetVisible", LuaToScriptObject::SetVisible);
  FunctionX("GetFontString", LuaToFontString::GetFontString);
  FunctionX("GetTexture", LuaToTexture::GetTexture);
}

void AddHandlerMembers() {
  FunctionX("SetScript", LuaToScriptObject::SetScript);
  FunctionX("GetScript", LuaToScriptObject::GetScript);
}

}  // namespace

void LuaToCheckButton::Register(lua_State*) {
  const auto scope = RgsClass<Toggle, Component>("CheckButton");
  AddSharedMembers();
  AddHandlerMembers();
  FunctionX("GetChecked", GetChecked);
  FunctionX("SetChecked", SetChecked);
  FunctionX("GetCheckedTexture", GetCheckedTexture);
  FunctionX("Enable", [](lua_State*) { return Switch<Toggle>(true, "CheckButton:Enable"); });
  FunctionX("Disable", [](lua_State*) { return Switch<Toggle>(false, "CheckButton:Disable"); });
  FunctionX("GetLazyTexture", LuaToGameObject::GetNGUILazyTexture);
  PropertyX("GO_index", LuaToGameObject::get_GO_gameId, LuaToGameObject::set_GO_gameId);
  PropertyX("GO_depth", LuaToGameObject::get_GO_depth, LuaToGameObject::set_GO_depth);
}

void LuaToInputField::Register(lua_State*) {
  const auto scope = RgsClass<TextInput, Component>("InputField");
  AddSharedMembers();
  AddHandlerMembers();
  FunctionX("GetTextField", GetTextField);
  FunctionX("Enable", [](lua_State*) { return Switch<TextInput>(true, "InputField:Enable"); });
  FunctionX("Disable", [](lua_State*) { return Switch<TextInput>(false, "InputField:Disable"); });
  PropertyX("text", GetInputText, SetInputText);
}

void LuaToSlider::Register(lua_State*) {
  const auto scope = RgsClass<Slider, Component>("Slider");
  AddSharedMembers();
  FunctionX("Enable", LuaToInteractable::Enable);
  FunctionX("Disable", LuaToInteractable::Disable);
  PropertyX("value", GetSliderValue, SetSliderValue);
  PropertyX("OnValueChanged", nullptr, SetOnValueChanged);
}

}  // namespace zambro
