/*
 * Spawns a shop entry from its kind's template, finds the child widgets that this kind has, and
 * fills them from the store table. The steps branch on mBuyItem, and a widget that the kind lacks
 * stays null, which the later steps tolerate. SetData writes the store id onto the clickable
 * object, ButtonClickPrepare binds a click there, and the click reads the id back and posts it
 * with the event. For a kind that is bound here, both methods must therefore pick the same object.
 * OnCreate has to run before SetData, or there are no widgets to fill.
 */
#include "meta/shop/store_item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/game_resident.h"
#include "platform/serial/fields.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "tables/rows/rows.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/tag_components.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

using BuyItem = GlueStoreItem::BuyItem;

// Pictures by store id, used by packs and gold offers. The remove-adverts offer, 11006, has no
// entry, and SetData does not ask for its art.
constexpr std::pair<int32_t, std::string_view> kPacksUri[]{
    {11001, "addons/textures/STORE-02"},      {11002, "addons/textures/STORE-03"},
    {11003, "addons/textures/STORE-04"},      {11004, "addons/textures/STORE-05"},
    {11005, "addons/textures/STORE-06"},      {11007, "addons/textures/STORE-PACK-01"},
    {11008, "addons/textures/STORE-PACK-02"}, {11009, "addons/textures/STORE-PACK-03"},
    {11010, "addons/textures/STORE-PACK-04"}, {11011, "addons/textures/STORE-PACK-05"},
};

Ref<GlueStoreItem> Create(Ref<SceneObject> parent, std::string_view file) {
  return PrefabPoolExtensions::Spawn<GlueStoreItem>(parent, file);
}

// Returns the label it was given, so that a lookup can be wrapped in place; a null label passes
// through.
Ref<Label> Outlined(Ref<Label> label) {
  if (label) label->SetMaterial(GameResident::OUTLINE8BLACK);
  return label;
}

std::string Times(int32_t count) { return "x" + std::to_string(count); }

void SetText(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

// What a click posts is the id on the clicked object.
void PostIdOf(std::string_view eventName, Ref<SceneObject> clicked) {
  // The id is read at the moment of the click, so a later SetData changes what is posted without
  // binding again. An object without the component posts nothing.
  if (const Ref<GameIndexComponent> index = clicked ? clicked->GetComponent<GameIndexComponent>() : nullptr) {
    M5UI2DParent::CallOnEvent(eventName, {index->gameId});
  }
}

// PostIdOf looks at the clicked object alone, so the id must sit on the object that receives the
// click, not on a parent.
void Tag(Ref<SceneObject> target, int32_t id) {
  if (target) GameIndexComponent::CheckArg(target)->gameId = id;
}

}  // namespace

Ref<GlueStoreItem> GlueStoreItem::CreatePack(Ref<SceneObject> parent) {
  return Create(parent, "addons/plumos/StoreItem");
}
Ref<GlueStoreItem> GlueStoreItem::CreateGold(Ref<SceneObject> parent) {
  return Create(parent, "addons/plumos/GoldBuyItem");
}
Ref<GlueStoreItem> GlueStoreItem::CreateNoADS(Ref<SceneObject> parent) {
  return Create(parent, "addons/plumos/NoADSItem");
}
Ref<GlueStoreItem> GlueStoreItem::CreateFreeADS(Ref<SceneObject> parent) {
  return Create(parent, "addons/plumos/FreeADSItem");
}
Ref<GlueStoreItem> GlueStoreItem::CreateChest(Ref<SceneObject> parent) {
  return Create(parent, "addons/plumos/ChestADSItem");
}
Ref<GlueStoreItem> GlueStoreItem::CreateHeadSpace(Ref<SceneObject> parent) {
  return Create(parent, "addons/plumos/HeadSpaceItem");
}
Ref<GlueStoreItem> GlueStoreItem::CreateTitle(Ref<SceneObject> parent) {
  return Create(parent, "addons/plumos/StoreTitleItem");
}
Ref<GlueStoreItem> GlueStoreItem::CreateButtonItem(Ref<SceneObject> parent) {
  return Create(parent, "addons/plumos/StoreButtonItem");
}

// The returned view points into the constant table, so it stays valid after the call.
std::string_view GlueStoreItem::GetUri(int32_t id) {
  const auto* found = std::ranges::find(kPacksUri, id, &std::pair<int32_t, std::string_view>::first);
  return found != std::end(kPacksUri) ? found->second : std::string_view();
}

void GlueStoreItem::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mBuyItem", mBuyItem);
}

Ref<SceneObject> GlueStoreItem::Child(std::string_view path) const { return Owner().Find(path); }

// Finds the widgets by child path, so renaming a child in a template breaks the lookup here.
// mBuyItem must already hold the template's kind, because it picks the paths.
void GlueStoreItem::OnCreate() {
  mTransformCache = GetTransform();
  mGameObject = Owner();
  const Ref<SceneObject> self = Owner();
  switch (mBuyItem) {
    case BuyItem::PackageItem:
      FindPackWidgets();
      mCostNumber = Outlined(M5UIPrefs::FindCallText(self, "COST/X"));
      break;
    case BuyItem::GoldItem:
      mCostNumber = Outlined(M5UIPrefs::FindCallText(self, "COST/X"));
      mItemTitle = Outlined(M5UIPrefs::FindCallText(self, "TEXT"));
      mItemGold = M5UIPrefs::FindCallLazySprite(self, "SCALE/GOLD");
      break;
    case BuyItem::NoAdsItem:
      mCostNumber = Outlined(M5UIPrefs::FindCallText(self, "COST/X"));
      mItemTitle = Outlined(M5UIPrefs::FindCallText(self, "TEXT"));
      break;
    case BuyItem::FreeAdItem:
    case BuyItem::ChestAdItem:
      mItemTitle = Outlined(M5UIPrefs::FindCallText(self, "TITLE"));
      mItemDescr = M5UIPrefs::FindCallText(self, "TEXT");
      // For the advert kinds mCostNumber is the label of the watch button, not a price.
      mCostNumber = Outlined(M5UIPrefs::FindCallText(self, "WATCH/TEXT"));
      break;
    case BuyItem::BuyTitleItem: mItemTitle = Outlined(M5UIPrefs::FindCallText(self, "TEXT")); break;
    case BuyItem::ButtonItem:
      // The title lies inside the button, so the button has to be found first.
      mRestoreButton = Child("RESTORE");
      mItemTitle = Outlined(M5UIPrefs::FindCallText(mRestoreButton, "TEXT"));
      break;
    case BuyItem::HeadSpaceItem: break;
  }
}

void GlueStoreItem::FindPackWidgets() {
  for (int i = 0; i < NUM; ++i) {
    const Ref<SceneObject> slot = Child("Item-" + std::to_string(i));
    // A missing slot leaves its entry null in all three arrays, and ShowPackContent checks for
    // that.
    if (!slot) continue;
    mItemNumArray[i] = Outlined(M5UIPrefs::FindCallText(slot, "TEXT"));
    mItemArray[i] = M5UIPrefs::FindCallLazySprite(slot, "GOLD");
    mGoItemArray[i] = slot;
    // Slots stay hidden until ShowPackContent has a count to put in them.
    slot->SetActive(false);
  }
  // In a pack this is the picture of the whole pack, not of gold; ShowArt fills the same member
  // for both kinds.
  mItemGold = M5UIPrefs::FindCallLazySprite(Owner(), "HOT/SCALE/PACK");
}

// The id is tagged before the row is checked, so an entry without a table row still posts its id.
// Packs and gold offers alone need the row; the other kinds get their texts from ApplyLanguage.
void GlueStoreItem::SetData(int32_t id) {
  const MBDataStoreList* row = MBDataStoreList::Find(id);
  switch (mBuyItem) {
    case BuyItem::PackageItem:
      Tag(Child("COST"), id);
      if (row == nullptr) return;
      ShowArt(*row);
      ShowPackContent(*row);
      break;
    case BuyItem::GoldItem:
      Tag(Owner(), id);
      if (row == nullptr) return;
      ShowArt(*row);
      SetText(mItemTitle, Times(row->addGold));
      break;
    case BuyItem::NoAdsItem: Tag(Owner(), id); break;
    case BuyItem::FreeAdItem:
    case BuyItem::ChestAdItem: Tag(Child("WATCH"), id); break;
    case BuyItem::ButtonItem: Tag(Child("RESTORE"), id); break;
    case BuyItem::HeadSpaceItem:
    case BuyItem::BuyTitleItem: break;
  }
}

void GlueStoreItem::ShowArt(const MBDataStoreList& row) const {
  if (const Ref<SpriteWidget> badge = M5UIPrefs::FindCallSprite(Owner(), "HOT")) {
    badge->SetSpriteName(std::string(row.discount));
    // The size has to be fitted after the name is set, since it comes from the new sprite.
    badge->MakePixelPerfect();
  }
  if (const Ref<SpriteWidget> badgeText = M5UIPrefs::FindCallSprite(Owner(), "HOT/TEXT")) {
    badgeText->SetSpriteName(std::string(row.prop));
    badgeText->MakePixelPerfect();
  }
  if (mItemGold) {
    mItemGold->SetFileUri(GetUri(row.id));
    mItemGold->MakePixelPerfect();
  }
}

// The boosters fill slots 1 to 3 and the gold slot 0; a pack without boosters shows none of them.
void GlueStoreItem::ShowPackContent(const MBDataStoreList& row) const {
  // Sets the count before the slot is activated, so a slot never appears with an old number.
  const auto show = [this](int slot, int32_t count) {
    SetText(mItemNumArray[slot], Times(count));
    if (mGoItemArray[slot]) mGoItemArray[slot]->SetActive(true);
  };
  // Slots shown by an earlier SetData have to be hidden again here. This includes the gold slot,
  // whatever addGold holds.
  if (row.addItem <= 0) {
    for (const Ref<SceneObject>& slot : mGoItemArray) {
      if (slot) slot->SetActive(false);
    }
    return;
  }
  // The three boosters share one count: a row with addItem 3 and addGold 1000 shows x3 in slots 1
  // to 3 and x1000 in slot 0.
  for (int i = 1; i < NUM; ++i) show(i, row.addItem);
  show(0, row.addGold);
}

void GlueStoreItem::ButtonClickPrepare() {
  const auto bind = [this](Ref<SceneObject> target, std::string_view eventName) {
    if (!target) return;
    // The assignment replaces the handler, so binding twice does not post twice. The lambda keeps
    // a string_view, so event names must outlive the listener, as the literals below do.
    EventListener::Of(*target).mOnClick = {
        this, [eventName](Ref<SceneObject> clicked) { PostIdOf(eventName, clicked); }};
  };
  switch (mBuyItem) {
    case BuyItem::GoldItem:
    case BuyItem::NoAdsItem: bind(Owner(), "IAP_STORE_BUYITEM"); break;
    case BuyItem::ButtonItem: bind(Child("RESTORE"), "IAP_STORE_RESTORE"); break;
    // Serves the packs, whose id SetData puts on COST. A kind without that child binds nothing.
    default: bind(Child("COST"), "IAP_STORE_BUYITEM"); break;
  }
}

}  // namespace zambro
