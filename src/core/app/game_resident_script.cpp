/*
 * Gives scripts the resident fonts by name, through a function registered in the module named by
 * libName. The fonts are read at the time of the call, so one asked for before LoadToGame is still
 * null.
 */
#include "core/app/game_resident.h"
#include "platform/render/font.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

int TOLUA_GetBookFont(lua_State*) {
  const auto key = Get<std::string>(1);
  if (key == "WORDART-TTF-JP") return Put(GameResident::WORDART_TTF_JP);
  if (key == "WORDART-TTF-US") return Put(GameResident::WORDART_TTF_US);
  if (key == "WORDART-TTF-ZH") return Put(GameResident::WORDART_TTF_ZH);
  // Names must match exactly, letter case included; any other yields nil.
  return PutNil();
}

}  // namespace

void GameResident::Register(lua_State*) {
  const auto scope = RgsM(libName);
  FunctionX("GetBookFont", TOLUA_GetBookFont);
}

}  // namespace zambro
