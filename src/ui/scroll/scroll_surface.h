// One slot of a pager. In its late pass it tells its script module of a new item ("OnScrollChanged") and of
// having become the slot nearest to the centre ("OnScrollNearest").
#pragma once

#include "scripting/components/script_component.h"

namespace zambro {

class ScrollSurface : public LuaToVariables {
  ZAMBRO_TYPE(ScrollSurface, LuaToVariables)

 public:
  // The item that it shows. Setting the same one again drops a change that has not been reported yet.
  int gid() const { return index; }
  void SetGid(int id);

  bool GetIsNearest() const { return mIsNearest; }
  void SetIsNearest(bool isNearest);

  // Has it report its item again.
  void ResetItem() { changed = true; }
  // Drops a change that has not been reported yet.
  void WaitForCompletion() { changed = false; }
  void Prepare() { OnPrepare(); }

  // Works out its item's place among that many.
  void Normalize(int itemCount);
  // Gives `maxScale` when its item is at the scroll position, down to `minScale` one item away.
  float UpdateScale(float endpos, float maxScale, float minScale);

  // 0 for the first item and 1 for the last, and the distance between two neighbours.
  float normalize = 0.f;
  float normalize_range = 0.f;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

  // It has a new item. The script hears of that afterwards.
  virtual void OnPrepare() {}
  virtual void OnUpdateScale() {}

  int index = 0;
  // Of the last UpdateScale: the distance from the scroll position, from 0 to 1, and the scale.
  float mScale = 1.f;
  float mScale_x = 1.f;

 private:
  bool mIsNearest = false;
  bool changed = false;
  bool nearestChanged = false;
};

}  // namespace zambro
