#include "meta/components.h"

#include "meta/lobby/big_surface.h"
#include "meta/lobby/module_mediator.h"
#include "meta/presents/present_icon.h"
#include "meta/presents/present_panel.h"
#include "meta/shop/store_item.h"
#include "meta/shop/store_manager.h"
#include "meta/spin/lucky_spin.h"

namespace zambro {

void RegisterMetaComponents() {
  types::Register<PresentAdPanel, PresentIcon, ModuleMediator, BigSurface, StoreManager, GlueStoreItem,
                  LuckySpinPopupHandler>();
}

}  // namespace zambro
