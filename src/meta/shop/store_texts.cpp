// The shop's localised texts, refreshed whenever its page opens.
#include <string>
#include <string_view>

#include "meta/shop/store_item.h"
#include "meta/shop/store_manager.h"
#include "platform/widgets/label.h"
#include "tables/localization/localization.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

using BuyItem = GlueStoreItem::BuyItem;

constexpr std::string_view kWatchAd = "text_app.CLICK-WATCH-AD";

// Entries lack the labels that their kind does not use, so a null label is skipped.
void Show(const Ref<Label>& label, std::string_view key) {
  if (label) label->SetText(MBLocalization::Text(key));
}

// Titles share one kind and differ only by id, so the text has to be chosen by id. An unknown id
// gives an empty key, which the caller skips.
std::string_view TitleOf(int32_t id) {
  switch (id) {
    case StoreManager::FillTitle_1: return "text_app.ShopUI-Bundle1Name";
    case StoreManager::FillTitle_2: return "text_app.ShopUI-Bundle2Name";
    case StoreManager::FillTitle_3: return "text_app.ShopUI-Bundle3Name";
    default: return {};
  }
}

// Sets the texts that depend on the kind. Packs and gold offers have none here; their price comes
// from the second pass of ApplyLanguage.
void ShowKindTexts(int32_t id, const GlueStoreItem& offer) {
  switch (offer.Kind()) {
    case BuyItem::NoAdsItem: Show(offer.ItemTitle(), "text_app.TODO-NOADS"); break;
    case BuyItem::FreeAdItem:
      Show(offer.ItemTitle(), "text_app.ShopUI-Chest1Name");
      Show(offer.ItemDescr(), "text_app.ShopUI-Chest1Desc");
      Show(offer.CostNumber(), kWatchAd);
      break;
    case BuyItem::BuyTitleItem:
      if (const std::string_view key = TitleOf(id); !key.empty()) Show(offer.ItemTitle(), key);
      break;
    case BuyItem::ChestAdItem:
      Show(offer.ItemTitle(), "text_app.ShopUI-Chest2Name");
      Show(offer.ItemDescr(), "text_app.ShopUI-Chest2Desc");
      Show(offer.CostNumber(), kWatchAd);
      break;
    case BuyItem::ButtonItem: Show(offer.ItemTitle(), "text_app.TODO-RESTORE"); break;
    default: break;
  }
}

}  // namespace

// An offer with a row in the store table shows that row's price, which replaces an advert's label.
void StoreManager::ApplyLanguage() {
  // This pass must come first, because the price pass below writes to the same CostNumber label
  // and has to win.
  for (const auto& [id, offer] : mItemsDic) {
    if (offer) ShowKindTexts(id, *offer);
  }
  for (const auto& [id, offer] : mItemsDic) {
    const MBDataStoreList* row = MBDataStoreList::Find(id);
    // The cost column holds part of a localisation key, not an amount: a cost of COST-A looks up
    // text_app.COST-A.
    if (offer && row != nullptr) Show(offer->CostNumber(), "text_app." + row->cost);
  }
}

}  // namespace zambro
