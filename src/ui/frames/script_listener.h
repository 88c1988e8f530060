// An event listener that owns the script functions which its slots call.
#pragma once

#include <string_view>

#include "platform/lua/references.h"
#include "platform/text/strings.h"
#include "platform/widgets/event_listener.h"

namespace zambro {

class NGUIScriptListener final : public EventListener {
  ZAMBRO_TYPE(NGUIScriptListener, EventListener)

 public:
  // Adds one when the object has none.
  static NGUIScriptListener& GetScript(SceneObject& object) {
    return *object.GetOrAddComponent<NGUIScriptListener>();
  }

  void SetScriptFunc(std::string_view handler, LuaFunction function) {
    callbackFunc.insert_or_assign(std::string(handler), std::move(function));
  }
  void ClearScriptFunc() { callbackFunc.clear(); }

 private:
  void OnDestroy() override {
    ClearEvents();
    ClearScriptFunc();
  }

  StringMap<LuaFunction> callbackFunc;
};

}  // namespace zambro
