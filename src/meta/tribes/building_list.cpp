/*
 * Fills the list with one pooled row for each building of the current tribe, then fits the frame
 * and the list's position to the number of rows. The rows on screen are shared by all lists, so
 * filling one list first hands back the rows of whichever list was filled before. Positions are
 * worked out from the place recorded at set-up, which must therefore happen before the first move.
 */
#include "meta/tribes/building_list.h"

#include <utility>

#include "meta/tribes/building_row.h"
#include "meta/tribes/tribe_data.h"
#include "meta/tribes/tribe_manager.h"
#include "platform/serial/fields.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "ui/frames/finders.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/scroll_settings.h"

namespace zambro {
namespace {

constexpr float kRowSpacing = 128.f;
// That of five or six rows. A shorter frame lowers the list by half of what it lacks.
constexpr int kTallestFrame = 700;

// With four rows the frame lacks 40 of the tallest height, so the list goes down by 20; with three
// it lacks 170 and goes down by 85.
int FrameHeight(int rows) {
  switch (rows) {
    case 4: return 660;
    case 5:
    case 6: return kTallestFrame;
    default: return 530;
  }
}

}  // namespace

void TribeBuildListUICtrl::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("Child", Child);
  field("Settings", Settings);
}

void TribeBuildListUICtrl::SetUp() {
  if (std::exchange(mIsSetUp, true)) return;
  mBodyFrame = M5UIPrefs::FindCallSprite(&Owner(), "iframe");
  mTarget = Child ? Child->GetComponent<Z3OVScrollObjects>() : nullptr;
  mPosition1st = GetTransform().LocalPosition();
}

void TribeBuildListUICtrl::CacheItem() {
  // The shared list is emptied before the first row is recycled, so no recycled row stays in it.
  for (const Ref<TribeBuildItem>& row : std::exchange(mItemsList, {})) {
    if (row) PrefabPoolExtensions::GreenRecycle(&row->Owner());
  }
}

void TribeBuildListUICtrl::Fill() {
  SetUp();
  CacheItem();
  const Ref<TribeCtrlBase> tribe = TribeManager::GetTribeCtrl();
  // The old rows are already gone here; without a tribe the list stays empty and keeps its last
  // height and place.
  if (!tribe) return;
  const SharedList<int32_t>::Handle ids = SharedList<int32_t>::GetList();
  tribe->GetIDsList(*ids);
  const int rows = ids->Count();
  for (int i = 0; i < rows && Child; ++i) {
    const Ref<TribeBuildItem> row = TribeBuildItem::CreateBuildItem(Child);
    if (!row) continue;
    // Placed by index, so the third row stands at -256 and a row that could not be made leaves a
    // gap.
    row->GetTransform().SetLocalPosition({0.f, -kRowSpacing * static_cast<float>(i), 0.f});
    // The tribe gives the id of the present level and the row wants the next one: 203 is passed as
    // 204.
    row->Prepare((*ids)[i] + 1, tribe->GetBuildMaxLv((*ids)[i]));
    mItemsList.push_back(row);
  }
  if (mTarget) mTarget->ResetPosition(true);

  const int height = FrameHeight(rows);
  if (mBodyFrame) mBodyFrame->SetHeight(height);
  const Vec3 lowered{0.f, static_cast<float>(kTallestFrame - height) * 0.5f, 0.f};
  // Taken from the recorded place, not the current one, so that repeated fills do not push the
  // list further down.
  GetTransform().SetLocalPosition(mPosition1st - lowered);
  const Ref<M3SVSettings> settings = Settings ? Settings->GetComponent<M3SVSettings>() : nullptr;
  if (settings && settings->TopSticker)
    settings->TopSticker->SetLocalPosition(settings->GridPosition - lowered);
}

}  // namespace zambro
