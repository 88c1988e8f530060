// A script table that lasts as long as its object. Its first element is called with it at the object's end.
#pragma once

#include "platform/scene/component.h"
#include "scripting/binding/script_table.h"

namespace zambro {

class LuaTimerQueue final : public Component {
  ZAMBRO_TYPE(LuaTimerQueue, Component)

 public:
  LuaRgsTableX mRgsTable;

 private:
  void OnDestroy() override;
};

}  // namespace zambro
