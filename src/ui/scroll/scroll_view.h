// The drag engine of every list and pager, on the object of a clipping panel. It moves nothing itself: drags,
// momentum and springs become whole-pixel steps, which the content's owner gets through `onDragScroll`.
#pragma once

#include <optional>

#include "platform/base/callback.h"
#include "platform/base/enum_names.h"
#include "platform/widgets/bounds.h"
#include "ui/input/drag_plane.h"

namespace zambro {

class Panel;
class Z3OVScrollEndless;
class Z3OVScrollObjects;

class Z3OVScrollView final : public Component {
  ZAMBRO_TYPE(Z3OVScrollView, Component)

 public:
  // Who owns the content: a list for ScrollUpDown, a pager for ScrollLoop.
  enum class SideEffect { None, ScrollUpDown, ScrollLoop, ScrollTile };
  // All of them coast. Only the last lets the content be dragged past its edge, to spring back.
  enum class DragEffect { None, Momentum, MomentumAndSpring };
  enum class ShowCondition { Always, OnlyIfNeeded, WhenDragging };

  // The nearest at or above the object, active or not.
  static Ref<Z3OVScrollView> At(Ref<SceneObject> object);

  // Finds the content's owner, which calls this as it initialises.
  void ForcePreAwake();
  Ref<Panel> GetPanel() const;
  // Tells the owner that where it stands now is its base position.
  void SaveBasePosition();

  // Of all widgets below it. They are measured anew after each press and each step.
  const Bounds& bounds();
  void InvalidateBounds() { mBounds.reset(); }
  // Whether the content is larger than the clip region.
  bool shouldMoveHorizontally() { return Overflow().x > 0.f; }
  bool shouldMoveVertically() { return Overflow().y > 0.f; }
  bool ShouldBeMove();
  // What would bring the content inside the clip region.
  Vec3 ConstrainOffset();
  // True when the content was out of bounds.
  bool RestrictWithinBounds(bool instant);

  // The event camera's events, as Z3OVDragScrollView passes them on.
  void Press(bool pressed);
  void Drag();
  void Scroll(float delta);

  // Steps are rounded down and the rest is kept for the next. True when the bounds need measuring again.
  bool MoveRelative(Vec3 relative);
  // The same for an offset in the world.
  void MoveAbsolute(Vec3 absolute);
  // In world units.
  Vec3 currentMomentum() const { return mMomentum; }
  void SetCurrentMomentum(Vec3 momentum);

  // Travels that far by a spring, in place of any that is under way.
  void SpringBy(Vec3 offset);
  void StopSpring();
  // Lets a pager recycle its slots while a spring moves it.
  void SpringDrag();
  // These switch a spring on the list's object, not the one on the view's.
  void DisableSpring() { EnableListSpring(false); }
  void RetrySpring() { EnableListSpring(true); }

  void VisitFields(FieldVisitor& field) override;

  SideEffect side = SideEffect::ScrollUpDown;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  // Without it no drag is reported as started or finished.
  bool smoothDragStart = true;
  // A factor on drags; 0 locks an axis.
  Vec3 scale{1.f};
  // 0 switches the wheel off.
  float scrollWheelFactor = 0.f;
  float momentumAmount = 35.f;
  // Drags at half speed while the content is out of bounds.
  bool iOSDragEmulation = true;
  ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;

  Callback<> onDragStarted;
  Callback<Vec3> onDragScroll;
  Callback<> onDragFinished;

 private:
  void OnLateFrame() override;

  Vec2 Overflow();
  bool IsRestricted() const;
  bool SpringsBack() const { return dragEffect == DragEffect::MomentumAndSpring; }
  void DragBy(Vec3 offset);
  void Coast(float seconds);
  void StopCoasting();
  void RecyclePages();
  void EnableListSpring(bool isEnabled);

  Ref<Z3OVScrollObjects> mTarget;
  Ref<Z3OVScrollEndless> mPaging;
  std::optional<Bounds> mBounds;
  DragPlane mPlane;
  Vec3 mBasedOnDelta{0.f};  // Movement that has not yet made a whole step.
  Vec3 mMomentum{0.f};
  float mScroll = 0.f;  // What is left of the wheel's impulse.
  bool mPressed = false;
  bool mShouldMove = false;
  bool mDragStarted = false;
};
ZAMBRO_ENUM_NAMES(Z3OVScrollView::SideEffect, None, ScrollUpDown, ScrollLoop, ScrollTile)
ZAMBRO_ENUM_NAMES(Z3OVScrollView::DragEffect, None, Momentum, MomentumAndSpring)
ZAMBRO_ENUM_NAMES(Z3OVScrollView::ShowCondition, Always, OnlyIfNeeded, WhenDragging)

}  // namespace zambro
