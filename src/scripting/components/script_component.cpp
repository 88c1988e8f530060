/*
 * Ties a scene component to a script module: it loads the module by its addon name, gives it an
 * instance table and passes load, event and destroy calls on to it. Init has to come first,
 * because it sets the module and the table that the other calls hand over. The table is filled
 * once, from the exported variables, and is dropped in OnDestroy after the module's last call.
 * With an empty addon name, both Init and OnDestroy return at once.
 */
#include "scripting/components/script_component.h"

#include "core/logging/log.h"
#include "platform/serial/fields.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "scripting/script_api.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

constexpr std::string_view kExportPrefix = "u_";

// Null for a missing object and for None. The kind picks the component to look up, while
// GameObject hands over the object itself.
Ref<Object> ExportedValue(const LuaVariable& variable) {
  const Ref<SceneObject> object = variable.mGameObject;
  if (!object) return nullptr;
  switch (variable.script) {
    case NGUIScriptObject::InputField: return object->GetComponent<TextInput>();
    case NGUIScriptObject::Slider: return object->GetComponent<Slider>();
    case NGUIScriptObject::FontString: return object->GetComponent<Label>();
    case NGUIScriptObject::CheckButton: return object->GetComponent<Toggle>();
    case NGUIScriptObject::NGUITexture: return object->GetComponent<NGUILazyTexture>();
    case NGUIScriptObject::GameObject: return object;
    default: return nullptr;
  }
}

void ToLuaVarible(std::span<const LuaVariable> variables, const LuaRgsTableX& instance) {
  for (const LuaVariable& variable : variables) {
    if (variable.mRefName.starts_with(kExportPrefix))
      instance.Add(variable.mRefName, ExportedValue(variable));
  }
}

}  // namespace

void LuaVariable::VisitFields(FieldVisitor& field) {
  field("script", script);
  field("mAddon", mAddon);
  field("mRefName", mRefName);
  field("mGameObject", mGameObject);
}

void LuaToVariables::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("m_addon", m_addon);
  field("m_vars", m_vars);
}

void LuaToVariables::Init() {
  if (m_addon.empty() || m_ref_IsInit) return;
  // The flag is set before the load, so a module that failed to load is not tried again on a later
  // call.
  m_ref_IsInit = true;
  mLuaModule = LuaToAddonMgr::GetModule(m_addon);
  if (mLuaModule) {
    ToLua();
  } else {
    FWDebugUtil::LogError("failed init module [{0}] by [{1}]", m_addon, Name());
  }
}

void LuaToVariables::ToLua() {
  const LuaRgsTableX instance;
  instance.Add("gameObject", Owner());
  instance.Add("Component", this);
  ToLuaVarible(m_vars, instance);
  m_ref_self = instance;
}

void LuaToVariables::CallOnLoadFunction() const {
  LuaToAddonMgr::CallModuleFunction(mLuaModule, m_ref_self.Reference(), LuaToAddonMgr::m_ref_OnLoad);
}

void LuaToVariables::CallOnEvent(std::string_view eventName, std::span<const Variant> args) const {
  const auto guard = LuaToAddonMgr::MakeGuard();
  if (!LuaToAddonMgr::CallCheck(mLuaModule, LuaToAddonMgr::m_ref_OnEvent)) return;
  // Put pushes the instance table and the event name and returns 2, to which the count from
  // ReadyCall is added.
  const int count = Put(m_ref_self, eventName);
  LuaToAddonMgr::CallFunction(count + LuaToAddonMgr::ReadyCall(args), 0);
}

void LuaToVariables::OnDestroy() {
  if (m_addon.empty()) return;
  if (!mLuaModule) {
    FWDebugUtil::LogError("failed OnDestroy module [{0}] by [{1}]", m_addon, Name());
    return;
  }
  LuaToAddonMgr::CallModuleFunction(mLuaModule, m_ref_self.Reference(), LuaToAddonMgr::m_ref_OnDestroy);
  OnInstanceReleasing();
  // Dispose comes last, since both the script's function and the hook may still use the table.
  m_ref_self.Dispose();
}

}  // namespace zambro
