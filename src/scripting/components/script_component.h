// Binds an object to a script module. The module's functions get the object's instance table, which holds
// "gameObject", "Component" and the widgets that the template exports.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"
#include "scripting/host/script_host.h"

namespace zambro {

// What a script gets of an exported object.
enum class NGUIScriptObject : uint8_t {
  None = 0,
  InputField = 2,
  Slider = 3,
  FontString = 4,
  CheckButton = 6,
  NGUITexture = 9,
  GameObject = 10,
};
ZAMBRO_ENUM_NAMES(NGUIScriptObject, None, InputField, Slider, FontString, CheckButton, NGUITexture,
                  GameObject)

struct LuaVariable {
  NGUIScriptObject script = NGUIScriptObject::None;
  std::string mAddon;
  // Only a name that begins with "u_" is exported.
  std::string mRefName;
  Ref<SceneObject> mGameObject;

  void VisitFields(FieldVisitor& field);
};

class LuaToVariables : public Component {
  ZAMBRO_TYPE(LuaToVariables, Component)

 public:
  // Loads the module and builds the instance table. Only the first call does anything.
  void Init();

  // Both are silent when the module has no such function.
  void CallOnLoadFunction() const;
  void CallOnEvent(std::string_view eventName, std::span<const Variant> args) const;

  void VisitFields(FieldVisitor& field) override;

  // The instance table. Null before Init, without a module, and once the object is destroyed.
  LuaTable m_ref_self;

 protected:
  void OnDestroy() override;
  // After the module's OnDestroy, while the instance table is still there.
  virtual void OnInstanceReleasing() {}

  LuaToAddonMgr::AddonPtr mLuaModule;

 private:
  void ToLua();

  std::string m_addon;
  std::vector<LuaVariable> m_vars;
  bool m_ref_IsInit = false;
};

}  // namespace zambro
