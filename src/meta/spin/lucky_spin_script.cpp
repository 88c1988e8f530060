// The script module "LuckySpinPopup". Each function takes the pop-up, or any component of it, first, and does
// nothing for anything else.
#include "core/routines/coroutine_tool.h"
#include "meta/spin/lucky_spin.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

Ref<LuckySpinPopupHandler> Popup() {
  // The script's first argument; a null here makes the calling function return without effect.
  const Ref<SceneObject> object = GetGameObject(1);
  return object ? object->GetComponent<LuckySpinPopupHandler>() : nullptr;
}

int TOLUA_ClickStop(lua_State*) {
  if (const Ref<LuckySpinPopupHandler> popup = Popup()) popup->ClickStop();
  return 0;
}

int TOLUA_ClickEnterPopup(lua_State*) {
  if (const Ref<LuckySpinPopupHandler> popup = Popup()) popup->OnEnterPopup();
  return 0;
}

int TOLUA_ClickClose(lua_State*) {
  if (const Ref<LuckySpinPopupHandler> popup = Popup()) {
    // Started as a routine because the hand-over waits two seconds. With true, a prize not yet
    // handed over is granted first, and only a call that finds none asks to close.
    CoroutineToolX::X_StartBoostCoroutine(popup, "CoClose", popup->CoClosePopup(true));
  }
  return 0;
}

int TOLUA_ClickClaim(lua_State*) {
  if (const Ref<LuckySpinPopupHandler> popup = Popup()) {
    // With false, a repeated claim ends without any event.
    CoroutineToolX::X_StartBoostCoroutine(popup, "CoClaim", popup->CoClosePopup(false));
  }
  return 0;
}

int TOLUA_ClickLuckySpinState(lua_State* L) {
  const Ref<LuckySpinPopupHandler> popup = Popup();
  if (!popup) return 0;
  // A missing or non-boolean second argument counts as false, so such a call also clears an
  // earlier second chance.
  const bool isSecondChance = lua_isboolean(L, 2) && Get<bool>(2);
  popup->SetLuckySpinState();
  popup->SetSecondChance(isSecondChance);
  return 0;
}

int TOLUA_SetSpinOneMore(lua_State*) {
  if (const Ref<LuckySpinPopupHandler> popup = Popup()) popup->SetSpinOneMore();
  return 0;
}

}  // namespace

void LuckySpinPopupHandler::Register(lua_State*) {
  const auto scope = RgsM(libName);
  FunctionX("ClickStop", TOLUA_ClickStop);
  FunctionX("ClickEnterPopup", TOLUA_ClickEnterPopup);
  // Scripts know the function by this string, which differs from the C++ name; changing it breaks
  // their calls.
  FunctionX("ClickClosePopup", TOLUA_ClickClose);
  FunctionX("ClickClaim", TOLUA_ClickClaim);
  FunctionX("ClickLuckySpinState", TOLUA_ClickLuckySpinState);
  FunctionX("SetSpinOneMore", TOLUA_SetSpinOneMore);
}

}  // namespace zambro
