// The script module "MainMediator": the lobby's widgets that the scripts animate, by page. Without a pager
// that has its slots a getter returns nothing at all, which a script reads as nil too.
#include <stdexcept>

#include "meta/lobby/big_surface.h"
#include "meta/lobby/module_mediator.h"
#include "meta/shop/store_manager.h"
#include "platform/text/format.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

using Mediator = ModuleMediator;

// The ids that GetBoostTextItem accepts; each one stands for one widget field of the shop page.
constexpr int32_t kBlowingId = 21001;
constexpr int32_t kCleanColorId = 21002;
constexpr int32_t kWrenchId = 21003;

// The slot of a page that is no lobby page is an error of the lobby's template.
BigSurface& RequireView(int32_t page) {
  // The local Ref lets go on return, so the reference lasts only as long as something else keeps
  // the page. Use it within the same call and do not store it.
  const Ref<BigSurface> view = Mediator::PageView(page);
  if (!view) throw std::runtime_error(Format("MainMediator : page {0} has no lobby page", page));
  return *view;
}

int TOLUA_ApplyLanguage(lua_State*) {
  Mediator::ApplyLanguage();
  return 0;
}

int TOLUA_SetEEA(lua_State*) {
  // The flag goes to the privacy button only while the stage page is selected, and it is not kept
  // here. StageUI_Open decides afresh from GameGlobal::IsEEA.
  if (Mediator::CurrentPage() != Mediator::kStagePage) return 0;
  if (const Ref<BigSurface> view = Mediator::PageView(Mediator::kStagePage))
    view->StageUI_SetEEA(Get<bool>(1));
  return 0;
}

int TOLUA_GetBoostTextItem(lua_State*) {
  if (!Mediator::HasPages() || Mediator::CurrentPage() != Mediator::kShopPage) return 0;
  const int32_t id = Get<int32_t>(1);
  // An unknown id is answered with an explicit nil before the view is looked up, so it cannot
  // raise the error of RequireView.
  if (id != kBlowingId && id != kCleanColorId && id != kWrenchId) return PutNil();
  const BigSurface& shop = RequireView(Mediator::kShopPage);
  if (id == kBlowingId) return Put(shop.mBlowingItem);
  return Put(id == kCleanColorId ? shop.mCleanColorItem : shop.mWrenchTextItem);
}

// The same name yields a different widget on each page: mClickToShop on the stage page,
// mShopGoldItem in the shop. A page without a view gives nothing here, where the getters built on
// RequireView throw.
int TOLUA_GetGoldItem(lua_State*) {
  if (!Mediator::HasPages()) return 0;
  const int32_t page = Mediator::CurrentPage();
  if (page != Mediator::kShopPage && page != Mediator::kStagePage) return 0;
  const Ref<BigSurface> view = Mediator::PageView(page);
  if (!view) return 0;
  return Put(page == Mediator::kStagePage ? view->mClickToShop : view->mShopGoldItem);
}

int TOLUA_GetLottoryItem(lua_State*) {
  if (!Mediator::HasPages()) return 0;
  // The selected page is not checked, so a script can fetch this widget while another page is in
  // front.
  return Put(RequireView(Mediator::kStagePage).mClickToLottory);
}

int TOLUA_GetBonusAdItem(lua_State*) {
  if (!Mediator::HasPages()) return 0;
  return Put(RequireView(Mediator::kStagePage).mClickToBonus);
}

int TOLUA_ClickToTribePage(lua_State*) {
  if (const Ref<BigSurface> view = Mediator::PageView(Mediator::kTribePage))
    view->mClickToTribeID = Get<int32_t>(1);
  return 0;
}

int PutShopOffer(int32_t id) {
  if (!Mediator::HasPages()) return 0;
  return Put(RequireView(Mediator::kShopPage).ShopUI_GetFreeAdButton(id));
}

int TOLUA_GetChestAdButton(lua_State*) { return PutShopOffer(StoreManager::ChestADS); }

int TOLUA_GetFreeAdButton(lua_State*) { return PutShopOffer(StoreManager::FreeADS); }

int TOLUA_Cache(lua_State*) {
  Mediator::Cache();
  return 0;
}

}  // namespace

void ModuleMediator::Register(lua_State*) {
  // The FunctionX calls name no module themselves, so the result of RgsM is held in a local until
  // the last of them is done.
  const auto scope = RgsM(libName);
  FunctionX("ApplyLanguage", TOLUA_ApplyLanguage);
  FunctionX("SetEEA", TOLUA_SetEEA);
  FunctionX("GetBoostTextItem", TOLUA_GetBoostTextItem);
  FunctionX("GetGoldItem", TOLUA_GetGoldItem);
  FunctionX("GetLottoryItem", TOLUA_GetLottoryItem);
  FunctionX("GetBonusAdItem", TOLUA_GetBonusAdItem);
  FunctionX("ClickToTribePage", TOLUA_ClickToTribePage);
  FunctionX("GetChestAdButton", TOLUA_GetChestAdButton);
  FunctionX("GetFreeAdButton", TOLUA_GetFreeAdButton);
  FunctionX("Cache", TOLUA_Cache);
}

}  // namespace zambro
