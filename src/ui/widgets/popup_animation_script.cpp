// The script module "NGUIPopup". Its functions ignore an object that is no pop-up.
#include "scripting/script_api.h"
#include "ui/widgets/popup_animation.h"

namespace zambro {
namespace {

int TOLUA_ShowPopup(lua_State* L) {
  if (const Ref<NGUIPopupAnimation> popup = Get<NGUIPopupAnimation>(1)) {
    popup->ShowPopup(lua_isfunction(L, 2) ? MakeDelegateV(Get<LuaFunction>(2)) : nullptr,
                     IsNumber(3) ? Get<int>(3) : NGUIPopupAnimation::kDefaultSoundId);
  }
  return 0;
}

int TOLUA_Popup(lua_State*) {
  if (const Ref<NGUIPopupAnimation> popup = Get<NGUIPopupAnimation>(1)) {
    popup->PopupAnimatorState(Get<std::string_view>(2));
  }
  return 0;
}

}  // namespace

void NGUIPopupAnimation::Register(lua_State*) {
  const auto scope = RgsM(libName);
  FunctionX("ShowPopup", TOLUA_ShowPopup);
  FunctionX("Popup", TOLUA_Popup);
}

}  // namespace zambro
