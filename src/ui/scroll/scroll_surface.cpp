/*
 * Tracks which item a slot shows and how large the slot should be. The setters only raise flags,
 * which the late pass turns into script calls, so several changes in one frame give one report.
 */
#include "ui/scroll/scroll_surface.h"

#include <cmath>
#include <utility>

#include "platform/base/math.h"

namespace zambro {

void ScrollSurface::OnCreate() {
  Init();
  CallOnLoadFunction();
}

void ScrollSurface::SetGid(int id) { changed = std::exchange(index, id) != id; }

void ScrollSurface::SetIsNearest(bool isNearest) {
  if (std::exchange(mIsNearest, isNearest) != isNearest) nearestChanged = true;
}

void ScrollSurface::Normalize(int itemCount) {
  if (itemCount <= 0) return;
  const auto last = static_cast<float>(itemCount - 1);
  // Index 2 among 5 items gives 0.5 with a range of 0.25; a single item gets 0 for both, which
  // avoids a division by zero.
  normalize = itemCount == 1 ? 0.f : static_cast<float>(index) / last;
  normalize_range = itemCount == 1 ? 0.f : 1.f / last;
}

float ScrollSurface::UpdateScale(float endpos, float maxScale, float minScale) {
  // At a scroll position of 0.375 that item has a distance of 0.5, halfway between the two scales.
  mScale = normalize_range > 0.f ? Clamp01(std::abs(normalize - endpos) / normalize_range) : 0.f;
  mScale_x = Lerp(maxScale, minScale, mScale);
  OnUpdateScale();
  return mScale_x;
}

void ScrollSurface::OnLateFrame() {
  // The flag is cleared before the calls, so a change made during them is kept for the next pass.
  if (std::exchange(changed, false)) {
    OnPrepare();
    LuaToAddonMgr::CallModuleFunction(mLuaModule, m_ref_self.Reference(),
                                      LuaToAddonMgr::m_ref_OnScrollChanged);
  }
  if (std::exchange(nearestChanged, false) && mIsNearest) {
    LuaToAddonMgr::CallModuleFunction(mLuaModule, m_ref_self.Reference(),
                                      LuaToAddonMgr::m_ref_OnScrollNearest);
  }
}

}  // namespace zambro
