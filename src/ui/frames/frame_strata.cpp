/*
 * Raises all panels of a frame together while keeping their order among themselves. Init() comes
 * before the setters, which work out each depth anew from the saved base, so repeated changes do
 * not add up.
 */
#include "ui/frames/frame_strata.h"

#include <utility>

#include "platform/widgets/panel.h"

namespace zambro {

std::unique_ptr<FrameStrataInt> FrameStrataInt::GetStrata() {
  if (cachedItems.empty()) return std::make_unique<FrameStrataInt>();
  std::unique_ptr<FrameStrataInt> record = std::move(cachedItems.back());
  cachedItems.pop_back();
  return record;
}

void FrameStrataInt::PutStrata(std::unique_ptr<FrameStrataInt> record) {
  // Emptied before pooling, so that GetStrata() hands out a record with no panels and no lift.
  record->Clear();
  cachedItems.push_back(std::move(record));
}

void FrameStrataInt::Init(const SceneObject& object) {
  arrayPanel = object.GetComponentsInChildren<Panel>(Inactive::Include);
  SavedFrameLevel.clear();
  for (const Ref<Panel> panel : arrayPanel) SavedFrameLevel.push_back(panel->Depth());
}

void FrameStrataInt::Clear() {
  arrayPanel.clear();
  SavedFrameLevel.clear();
  mFrameStrata = 0;
  mFrameLevel = 0;
}

void FrameStrataInt::SetFrameStrata(int32_t strata) {
  if (std::exchange(mFrameStrata, strata) != strata) Transition();
}

void FrameStrataInt::SetFrameLevel(int32_t level) {
  if (std::exchange(mFrameLevel, level) != level) Transition();
}

// With strata 300, level 5 and a base depth of 2, a panel goes to 307. The two arrays run in
// parallel, so an empty reference is skipped, not removed.
void FrameStrataInt::Transition() const {
  const int32_t lift = WrappingAdd(mFrameStrata, mFrameLevel);
  for (size_t i = 0; i < arrayPanel.size(); ++i) {
    if (arrayPanel[i]) arrayPanel[i]->SetDepth(WrappingAdd(lift, SavedFrameLevel[i]));
  }
}

}  // namespace zambro
