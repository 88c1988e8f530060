// An event listener that owns the script functions which its slots call.
#pragma once

#include "platform/widgets/event_listener.h"
#include "ui/frames/script_functions.h"

namespace zambro {

class NGUIScriptListener final : public EventListener, public ScriptFunctions {
  ZAMBRO_TYPE(NGUIScriptListener, EventListener)

 public:
  // Adds one when the object has none.
  static NGUIScriptListener& GetScript(SceneObject& object) {
    return *object.GetOrAddComponent<NGUIScriptListener>();
  }

 private:
  void OnDestroy() override {
    ClearEvents();
    ClearScriptFunc();
  }
};

}  // namespace zambro
