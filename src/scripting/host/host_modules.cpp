// Every module that the host publishes to scripts.
#include <initializer_list>

#include "core/app/game_resident.h"
#include "core/save/local_save.h"
#include "meta/lobby/module_mediator.h"
#include "meta/rank/player_rank.h"
#include "meta/shop/store_manager.h"
#include "meta/spin/lucky_spin.h"
#include "meta/tribes/building_list.h"
#include "meta/tribes/building_screen.h"
#include "meta/tribes/tribe_manager.h"
#include "meta/tribes/tribe_stage.h"
#include "puzzle/boosters/booster_manager.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/scoring/score_manager.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "scripting/host/script_host.h"
#include "scripting/strings/string_extensions.h"
#include "services/http/http_queue.h"
#include "services/script_api/constants.h"
#include "services/script_api/game_functions.h"
#include "tables/columns/lua_to_mb.h"
#include "ui/script_api/game_object.h"
#include "ui/script_api/scroll_classes.h"
#include "ui/script_api/ui_module.h"
#include "ui/script_api/widget_classes.h"
#include "ui/widgets/popup_animation.h"

namespace zambro {
namespace {

using Registration = void (*)(lua_State*);

// They run in the order in which they stand.
// clang-format off
const std::initializer_list<Registration> kHostModules = {
    LuaToNGUI::Register,
    LuaToGameObject::Register,
    LuaToHttpRequest::Register,
    LuaToVenrik::Register,
    LuaToGameFunc::Register,
    LuaToCString::Register,
    LuaToMB::Register,
    LuaToFrame::Register,
    LuaToFontString::Register,
    LuaToSlider::Register,
    LuaToTexture::Register,
    LuaToInputField::Register,
    LuaToDragDropItem::Register,
    LuaToCheckButton::Register,
    LuaToScrollSurface::Register,
    LuaToScrollView::Register,
    LuaToScrollObjects::Register,
    LuaToScrollEndless::Register,
    LuaToNGUILazyTexture::Register,
    LuaToHttpTexture::Register,
    NGUIPopupAnimation::Register,
    LocalSave::Register,
    GameResident::Register,
    StoreManager::Register,
    RankGainXPCtrl::Register,
    ScoreManager::Register,
    LuckySpinPopupHandler::Register,
    ModuleMediator::Register,
    BoosterManager::Register,
    LevelManager::Register,
    TutorialManager::Register,
    TribeManager::Register,
    TribeBuildUICtrl::Register,
    TribeBuildListUICtrl::Register,
    TribeStageUICtrl::Register,
};
// clang-format on

}  // namespace

void LuaToAddonMgr::InjectLibToLua() {
  for (const Registration registration : kHostModules) registration(m_L);
}

}  // namespace zambro
