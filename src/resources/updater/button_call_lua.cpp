/*
 * Passes a click to the updater with the function name that VisitFields exposes as a field.
 */
#include "resources/updater/button_call_lua.h"

#include "platform/serial/fields.h"
#include "resources/updater/game_updater.h"

namespace zambro {

void ButtonCallLua::onClick() { GameUpdater::DialogButtonClick(luaFunction); }

void ButtonCallLua::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("luaFunction", luaFunction);
}

}  // namespace zambro
