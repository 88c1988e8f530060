/*
 * Gathers a list's children, stacks them and moves the whole list in answer to the scroll view.
 * Init connects the two; after that, each step the view works out arrives in OnDragScroll, which
 * shifts the list's transform and then calls the script's callback. Jumps set the transform
 * directly and may then have the view pull the list back within bounds.
 */
#include "ui/scroll/scroll_objects.h"

#include <cmath>

#include "platform/serial/fields.h"
#include "ui/scroll/scroll_view.h"

namespace zambro {
namespace {

using Direction = Z3OVScrollObjects::Direction;

// With a spacing of 10 and items 50 high, going down gives top, top - 80 and top - 150, while
// going up gives top, top + 60 and top + 130, because `shift` lowers every item but the first.
void RepositionVariableSize(const SharedList<Ref<Transform>>& children, float spacing, Direction direction) {
  if (children.Count() == 0) return;
  const float top = std::ceil(children[0]->LocalPosition().y);
  float run = 0.f;
  float shift = 0.f;
  for (const Ref<Transform>& child : children) {
    Vec3 position = child->LocalPosition();
    position.y = top + (direction == Direction::Down ? -run : run) - shift;
    child->SetLocalPosition(position);
    run +=
        2.f * spacing + std::ceil(std::abs(widgets::RelativeBounds(*child).Size().y * child->LocalScale().y));
    shift = spacing;
  }
}

}  // namespace

void Z3OVScrollObjects::Init() {
  mBasedOnPos = GetTransform().LocalPosition();
  mScroll = Z3OVScrollView::At(Owner());
  if (!mScroll) return;
  mScroll->ForcePreAwake();
  mScroll->onDragScroll = {this, [this](Vec3 delta) { OnDragScroll(delta); }};
  mScroll->onDragStarted = {this, [this] { OnDragStarted(); }};
  mScroll->onDragFinished = {this, [this] { OnDragFinished(); }};
}

void Z3OVScrollObjects::OnDestroy() {
  mChildren.Clear();
  onDragWithinBounds = onDragWhenStarted = onDragWhenFinished = onDragAfterRecycle = nullptr;
  ClearScriptFunc();
}

const SharedList<Ref<Transform>>& Z3OVScrollObjects::children() {
  // An empty result counts as not gathered yet, so a list without items is searched again on each
  // call.
  if (mChildren.Count() > 0) return mChildren;
  for (size_t i = 0; i < Owner().ChildCount(); ++i) {
    const SceneObject& child = Owner().Child(i);
    if (child.Tag() == kHideWithInTag || (hideInactive && !child.IsActiveSelf())) continue;
    mChildren.Add(child.GetTransform());
  }
  if (sorted) {
    // Names compare as text, so "Item10" comes before "Item2".
    mChildren.Sort(
        [](Ref<Transform> left, Ref<Transform> right) { return left->Name().compare(right->Name()); });
  }
  return mChildren;
}

void Z3OVScrollObjects::ResetPosition(bool inst) {
  JumpTo(mBasedOnPos);
  if (inst && mScroll) mScroll->RestrictWithinBounds(true);
}

void Z3OVScrollObjects::RestrainScroll(int index) {
  mChildren.Clear();
  const Ref<Transform> child = children()[index];
  if (!child) return;
  // With a base y of 100 and an item at -240, the list goes to 340, which puts the item at 100 if
  // the list is unscaled.
  JumpTo(mBasedOnPos - child->LocalPosition());
  if (mScroll) mScroll->RestrictWithinBounds(true);
}

// The view notices only the moves that it makes itself, and would go on clamping by the old bounds.
void Z3OVScrollObjects::JumpTo(Vec3 position) {
  GetTransform().SetLocalPosition(position);
  if (mScroll) mScroll->InvalidateBounds();
}

void Z3OVScrollObjects::RepositionNow() {
  mChildren.Clear();
  RepositionVariableSize(children(), static_cast<float>(padding), direction);
}

void Z3OVScrollObjects::SetDragSvGap(float svGapVal) { mScroll->momentumAmount = svGapVal; }

void Z3OVScrollObjects::OnDragStarted() {
  if (children().Count() == 0) return;
  // The callback goes first, so that the bounds measured below include whatever it changed.
  onDragWhenStarted();
  if (!mScroll) return;
  mScroll->InvalidateBounds();
  mScroll->RestrictWithinBounds(true);
}

void Z3OVScrollObjects::OnDragScroll(Vec3 delta) {
  // The view has already dropped its bounds when it calls this, so they need no reset here.
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() + delta);
  onDragWithinBounds();
}

void Z3OVScrollObjects::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("sorted", sorted);
  field("hideInactive", hideInactive);
  field("direction", direction);
  field("padding", padding);
}

}  // namespace zambro
