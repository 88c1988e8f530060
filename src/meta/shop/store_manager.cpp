/*
 * Builds the shop's offers in a routine that starts on the first frame, and then lays them out
 * with one cursor that runs down the list. BuildList spawns the entries and files them in
 * mItemsDic by id. ShopUI_Position later finds them there by the same ids, in a fixed order that
 * does not depend on the map. Entries that could not be spawned are not in the map, and that is
 * how the layout learns to skip them. The simplified layout leaves out the advert offers and their
 * title.
 */
#include "meta/shop/store_manager.h"

#include <cmath>
#include <string>

#include "meta/shop/store_item.h"
#include "platform/render/screen.h"
#include "platform/scene/transform.h"
#include "platform/serial/fields.h"
#include "resources/store/asset_bundle_uri.h"
#include "tables/rows/rows.h"
#include "ui/fitting/stretched_sticker.h"
#include "ui/scroll/scroll_objects.h"

namespace zambro {
namespace {

using ShopLayout = StoreManager::ShopLayout;

// Heights and offsets of the list's blocks, in its units; downward is negative.
constexpr float kHeadHeight = 60.f;
constexpr float kSimpleTitleDrop = 28.f;
// The title offsets shift a title from the cursor, while the heights move the cursor itself; the
// two are tuned separately, so changing one does not move the other.
constexpr float kTitleOffset = 30.f;
constexpr float kTitleHeight = 70.f;
constexpr float kPacksTop = 124.f;
constexpr float kPackHeight = 236.f;
constexpr float kSimpleSkip = 310.f;
constexpr float kAdTitleOffset = 70.f;
constexpr float kAdTitleHeight = 30.f;
constexpr float kAdRowHeight = 200.f;
constexpr float kAdColumn = 154.f;
constexpr float kGoldTitleOffset = 240.f;
constexpr float kGoldTitleHeight = 280.f;
constexpr float kGridTop = 140.f;
constexpr float kGridColumn = 206.f;
constexpr float kGridRow = 268.f;
constexpr int kGridColumns = 3;
constexpr float kRestoreGap = 220.f;
constexpr float kBottomGap = 256.f;
constexpr float kBottomGapWithoutRestore = 300.f;

// Names entries that are spawned without a table row, for example cost-pack-93000. Entries with a
// row are named by its cost instead.
std::string CostName(int32_t id) { return "cost-pack-" + std::to_string(id); }

}  // namespace

void StoreManager::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("GoodsLayout", GoodsLayout);
  field("Container", Container);
}

void StoreManager::OnCreate() {
  mTarget = GetComponent<Z3OVScrollObjects>();
  mSticker = StretchedSticker::On(Container);
}

void StoreManager::OnFirstFrame() { StartRoutine(BuildList()); }

Ref<GlueStoreItem> StoreManager::FindItem(int32_t id) const {
  const auto found = mItemsDic.find(id);
  return found != mItemsDic.end() ? found->second : nullptr;
}

// A null entry is not stored, so FindItem gives the same answer for an offer that failed to spawn
// and one that was never asked for.
void StoreManager::Add(int32_t id, const Ref<GlueStoreItem>& item) {
  if (item) mItemsDic.try_emplace(id, item);
}

Ref<GlueStoreItem> StoreManager::Spawn(Ref<GlueStoreItem> (*create)(Ref<SceneObject>),
                                       std::string_view name) const {
  const Ref<GlueStoreItem> item = create(Owner());
  if (!item) return nullptr;
  item->Owner().SetName(std::string(name));
  item->GetTransform().SetLocalScale(Vec3(1.f));
  return item;
}

Routine StoreManager::BuildList() {
  // Add keeps the first entry of an id, so old entries would win over new ones if the map were not
  // cleared.
  mItemsDic.clear();
  // A call to ShopUI_Position during this wait finds the map empty and returns without moving
  // anything.
  co_yield EndOfFrame{};

  const bool hasAds = GoodsLayout != ShopLayout::SimplifyNoADS;
  // Titles stay inactive until Place gives them their position. They get no click binding.
  const auto title = [this](std::string_view name, int32_t id) {
    const Ref<GlueStoreItem> item = Spawn(GlueStoreItem::CreateTitle, name);
    if (!item) return;
    item->Owner().SetActive(false);
    item->SetData(id);
    Add(id, item);
  };
  const auto buyable = [this](Ref<GlueStoreItem> (*create)(Ref<SceneObject>), const MBDataStoreList& row,
                              bool isActive) {
    const Ref<GlueStoreItem> item = Spawn(create, row.cost);
    if (!item) return;
    // Used for the remove-adverts offer, which stays hidden until Place activates it in the grid.
    if (!isActive) item->Owner().SetActive(false);
    item->SetData(row.id);
    item->ButtonClickPrepare();
    Add(row.id, item);
  };

  title("Fill-Title-1", FillTitle_1);
  if (hasAds) title("Fill-Title-2", FillTitle_2);
  title("Fill-Title-3", FillTitle_3);
  Add(HeadFill, Spawn(GlueStoreItem::CreateHeadSpace, CostName(HeadFill)));
  Add(BottomFill, Spawn(GlueStoreItem::CreateHeadSpace, CostName(BottomFill)));
  if (const Ref<GlueStoreItem> restore = Spawn(GlueStoreItem::CreateButtonItem, CostName(ButtonFill))) {
    // The restore button posts ButtonFill as its id, since it has no store id of its own.
    restore->SetData(ButtonFill);
    restore->ButtonClickPrepare();
    Add(ButtonFill, restore);
  }
  for (const int32_t id : PackIDArray) {
    if (const MBDataStoreList* row = MBDataStoreList::Find(id))
      buyable(GlueStoreItem::CreatePack, *row, true);
  }
  if (const MBDataStoreList* row = MBDataStoreList::Find(NoADS))
    buyable(GlueStoreItem::CreateNoADS, *row, false);
  if (hasAds) {
    // The scripts bind these two clicks themselves.
    using Create = Ref<GlueStoreItem> (*)(Ref<SceneObject>);
    for (const auto& [create, id] : {std::pair<Create, int32_t>(GlueStoreItem::CreateFreeADS, FreeADS),
                                     std::pair<Create, int32_t>(GlueStoreItem::CreateChest, ChestADS)}) {
      if (const Ref<GlueStoreItem> offer = Spawn(create, CostName(id))) {
        offer->SetData(id);
        Add(id, offer);
      }
    }
  }
  for (const int32_t id : GoldIDArray) {
    // The remove-adverts offer was built above from its own template. A second one would be
    // spawned but refused by Add, and would be left in the list without a place.
    const MBDataStoreList* row = id != NoADS ? MBDataStoreList::Find(id) : nullptr;
    if (row != nullptr) buyable(GlueStoreItem::CreateGold, *row, true);
  }
  co_yield NextFrame{};

  ShopUI_Position();
}

// Ignores an id without an entry, so callers check FindItem only where the cursor must move as
// well.
void StoreManager::Place(int32_t id, Vec2 position) const {
  const Ref<GlueStoreItem> item = FindItem(id);
  if (!item) return;
  item->GetTransform().SetLocalScale(Vec3(1.f));
  item->GetTransform().SetLocalPosition({position, 0.f});
  item->Owner().SetActive(true);
}

// A title that could not be made takes no room, but a pack without its row keeps its place empty.
void StoreManager::ShopUI_Position() {
  if (mItemsDic.empty()) return;
  const bool isSimple = GoodsLayout == ShopLayout::SimplifyNoADS;

  // The cursor falls as the list grows. In the full layout without an inset, the first title lies
  // at -90, the packs run from -254 to -1198, the advert row lies at -1604 and the gold rows at
  // -2024 and -2292.
  float y = 0.f;
  if (FindItem(HeadFill)) {
    Place(HeadFill, {0.f, 0.f});
    y = -kHeadHeight;
  }
  // GetSafeAreaTop returns half the inset, so it is doubled here. Flooring first makes the result
  // an even whole number: 22.9 gives 44.
  y -= 2.f * std::floor(GetSafeAreaTop());
  if (isSimple) y -= kSimpleTitleDrop;

  if (FindItem(FillTitle_1)) {
    Place(FillTitle_1, {0.f, y - kTitleOffset});
    y -= kTitleHeight;
  }

  if (!PackIDArray.empty()) y -= kPacksTop;
  for (const int32_t id : PackIDArray) {
    Place(id, {0.f, y});
    y -= kPackHeight;
  }

  if (isSimple) {
    // Moves the cursor back up, because no advert row follows. Without an inset it goes from -1462
    // to -1152, and the gold title lands at -1392, still below the last pack at -1226.
    y += kSimpleSkip;
  } else {
    if (FindItem(FillTitle_2)) {
      Place(FillTitle_2, {0.f, y + kAdTitleOffset});
      y += kAdTitleHeight;
    }
    if (FindItem(FreeADS)) {
      y -= kAdRowHeight;
      Place(FreeADS, {-kAdColumn, y});
    }
    // Shares the row of the free offer, in the opposite column.
    Place(ChestADS, {kAdColumn, y});
  }

  if (FindItem(FillTitle_3)) {
    Place(FillTitle_3, {0.f, y - kGoldTitleOffset});
    y -= kGoldTitleHeight;
  }

  if (!GoldIDArray.empty()) {
    // The top is fixed before the loop because y is set anew for each cell; afterwards y is the
    // row of the last offer found, from which the bottom is measured.
    const float gridTop = y - kGridTop;
    for (int j = 0; j < std::ssize(GoldIDArray); ++j) {
      // The cell comes from the index, so a missing offer leaves a gap and the others keep their
      // places.
      if (!FindItem(GoldIDArray[j])) continue;
      const int row = j / kGridColumns;
      const int column = j % kGridColumns;
      y = gridTop - kGridRow * static_cast<float>(row);
      // Subtracting 1 centres three columns at -206, 0 and 206. Index 5 gives row 1 and column 2,
      // so it lies at x 206, one row below the top.
      Place(GoldIDArray[j], {kGridColumn * static_cast<float>(column - 1), y});
    }
  }

  float bottomGap = kBottomGap;
  if (const Ref<GlueStoreItem> restore = FindItem(ButtonFill)) {
    restore->GetTransform().SetLocalScale(Vec3(1.f));
    // On Android the button is hidden and the cursor stays on the last gold row, with a wider gap
    // below it. Elsewhere the button takes a row of its own.
    if (AssetBundleUri::m_app_platform == "Android") {
      restore->Owner().SetActive(false);
      bottomGap = kBottomGapWithoutRestore;
    } else {
      y -= kRestoreGap;
      Place(ButtonFill, {0.f, y});
    }
  }
  Place(BottomFill, {0.f, y - bottomGap});

  // The scroll position is reset last, once the entries have their places.
  if (mTarget) mTarget->ResetPosition(true);
}

// The inset is the safe area's distance from the top of the screen, in pixels. Without a sticker the list
// cannot tell pixels from its own units, and takes none.
float StoreManager::GetSafeAreaTop() const {
  if (!mSticker) return 0.f;
  const Rect safe = screen::SafeArea();
  const auto height = static_cast<float>(screen::Height());
  // When the safe area starts at 0, the height that it lacks is taken as the inset.
  const float inset = safe.y > 0.f ? safe.y : std::max(0.f, height - safe.height);
  // Scales pixels to list units and halves them: a raw height of 1280 on a screen of 2560 pixels
  // with an inset of 100 gives 25. The lower bound of 2 keeps a zero height from dividing.
  return static_cast<float>(mSticker->mRawHeight) / std::max(2.f, height) * inset * 0.5f;
}

}  // namespace zambro
