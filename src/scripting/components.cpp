/*
 * Registers LuaToVariables as a type through a single call.
 */
#include "scripting/components.h"

#include "scripting/components/script_component.h"

namespace zambro {

void RegisterScriptComponents() { types::Register<LuaToVariables>(); }

}  // namespace zambro
