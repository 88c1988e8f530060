// Every module that the host publishes to scripts.
#include <initializer_list>

#include "core/app/game_resident.h"
#include "core/save/local_save.h"
#include "scripting/host/script_host.h"
#include "scripting/strings/string_extensions.h"
#include "ui/widgets/popup_animation.h"
#include "services/script_api/game_functions.h"
#include "tables/columns/lua_to_mb.h"
#include "ui/widgets/popup_animation.h"

namespace zambro {
namespace {

using Registration = void (*)(lua_State*);

// They run in the order in which they stand.
const std::initializer_list<Registration> kHostModules = {
    // The user interface and scene objects.
    // Web requests, and the main module with its constants.
    LuaToGameFunc::Register,
    // The string library and the data tables.
    LuaToCString::Register, LuaToMB::Register,
    // Frames and widgets.
    NGUIPopupAnimation::Register,
    // Saves and resident assets.
    LocalSave::Register, GameResident::Register,
    // The lobby and the puzzle.
};

}  // namespace

void LuaToAddonMgr::InjectLibToLua() {
  for (const Registration registration : kHostModules) registration(m_L);
}

}  // namespace zambro
