// What a component inherits to own the script functions behind its callbacks, by handler name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/lua/references.h"
#include "platform/text/strings.h"

namespace zambro {

class ScriptFunctions {
 public:
  void SetScriptFunc(std::string_view handler, LuaFunction function) {
    callbackFunc.insert_or_assign(std::string(handler), std::move(function));
  }
  void ClearScriptFunc() { callbackFunc.clear(); }

 protected:
  ~ScriptFunctions() = default;

 private:
  StringMap<LuaFunction> callbackFunc;
};

}  // namespace zambro
