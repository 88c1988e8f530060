/*
 * Registers the component types of the lobby, presents, shop, spin and tribes, so that templates
 * can name them.
 */
#include "meta/components.h"

#include "meta/lobby/big_surface.h"
#include "meta/lobby/module_mediator.h"
#include "meta/presents/present_icon.h"
#include "meta/presents/present_panel.h"
#include "meta/shop/store_item.h"
#include "meta/shop/store_manager.h"
#include "meta/spin/lucky_spin.h"
#include "meta/tribes/bonus_gem.h"
#include "meta/tribes/building_list.h"
#include "meta/tribes/building_row.h"
#include "meta/tribes/building_screen.h"
#include "meta/tribes/tribe_controller.h"
#include "meta/tribes/tribe_stage.h"

namespace zambro {

void RegisterMetaComponents() {
  // A new component that a template is to name must be added to one of these lists. This one
  // covers everything but the tribes, which have the two below.
  types::Register<PresentAdPanel, PresentIcon, ModuleMediator, BigSurface, StoreManager, GlueStoreItem,
                  LuckySpinPopupHandler>();
  types::Register<TribeCtrl110100, TribeCtrl120100, TribeCtrl130100, TribeCtrl140100, TribeCtrl150100>();
  types::Register<BounsGemComponent, TribeBuildItem, TribeBuildListUICtrl, TribeBuildUICtrl,
                  TribeStageUICtrl>();
}

}  // namespace zambro
