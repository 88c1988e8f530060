// A scrolled list whose items are all real objects: its children. It scrolls by moving itself.
#pragma once

#include <string_view>

#include "core/collections/shared_list.h"
#include "platform/base/callback.h"
#include "platform/base/enum_names.h"
#include "platform/scene/scene_object.h"
#include "ui/frames/script_functions.h"

namespace zambro {

class Z3OVScrollView;

// A child of a list or a pager with this tag is no item: it only pads the content's bounds.
inline constexpr std::string_view kHideWithInTag = "HideWithIn";

class Z3OVScrollObjects final : public Component, public ScriptFunctions {
  ZAMBRO_TYPE(Z3OVScrollObjects, Component)

 public:
  enum class Direction { Down, Up };

  // Takes its place as the base position, and connects to the scroll view at or above it.
  void Init();
  // Null before Init.
  Ref<Z3OVScrollView> GetScrollView() const { return mScroll; }

  // The items. Once there are any, only RestrainScroll and RepositionNow look for new ones.
  const SharedList<Ref<Transform>>& children();

  // Back to the base position; with `inst`, within bounds too.
  void ResetPosition(bool inst);
  // Brings that item to the base point, as far as the bounds allow.
  void RestrainScroll(int index);
  // Stacks the items by their heights, from where the first one stands.
  void RepositionNow();
  // Sets the view's momentum gain.
  void SetDragSvGap(float svGapVal);

  void OnDragStarted();
  void OnDragScroll(Vec3 delta);
  void OnDragFinished() { onDragWhenFinished(); }

  void VisitFields(FieldVisitor& field) override;

  // By name.
  bool sorted = false;
  bool hideInactive = true;
  Direction direction = Direction::Down;
  // Items stand two of these apart. The first gap is three going down, and one going up.
  int padding = 0;
  Vec3 mBasedOnPos{0.f};

  // After every step.
  Callback<> onDragWithinBounds;
  // Not for an empty list.
  Callback<> onDragWhenStarted;
  Callback<> onDragWhenFinished;
  // Scripts may bind it, but a list never recycles.
  Callback<> onDragAfterRecycle;

 private:
  void OnDestroy() override;
  void JumpTo(Vec3 position);

  SharedList<Ref<Transform>> mChildren;
  Ref<Z3OVScrollView> mScroll;
};
ZAMBRO_ENUM_NAMES(Z3OVScrollObjects::Direction, Down, Up)

}  // namespace zambro
