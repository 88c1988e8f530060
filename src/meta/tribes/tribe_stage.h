// A slot of the tribe stage page's endless list. Its child "ScaleFixer", if it has one, takes the scale that
// the list gives the slot by its distance from the focus, so the content swells as it scrolls past.
#pragma once

#include <string_view>

#include "ui/scroll/scroll_surface.h"

struct lua_State;

namespace zambro {

class TribeStageUICtrl final : public ScrollSurface {
  ZAMBRO_TYPE(TribeStageUICtrl, ScrollSurface)

 public:
  static constexpr std::string_view TypeOfStageUICtrl = "TribeStageUICtrl";

  static void Register(lua_State* L);

 private:
  void OnUpdateScale() override;
};

}  // namespace zambro
