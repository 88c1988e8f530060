/*
 * Shares one pointer between two nested scroll views. Both get the press and the release, each of
 * which clears the choice; a drag then settles mScrollThis, and the other view gets no drags until
 * the next press.
 */
#include "ui/scroll/drag_scroll_view.h"

#include <cmath>

#include "platform/serial/fields.h"
#include "ui/scroll/scroll_view.h"

namespace zambro {

void Z3OVDragScrollView::OnFirstFrame() {
  mScroll = draggablePanel ? draggablePanel : Z3OVScrollView::At(Owner());
  // The search starts at the parent, because starting at the view's own object would find that
  // view again.
  if (ThisIsUpAndDown && mScroll) mAnotherScroll = Z3OVScrollView::At(mScroll->Owner().Parent());
}

void Z3OVDragScrollView::OnPress(bool isDown) {
  if (!IsListening()) return;
  mScrollThis = Choice::Undecided;
  mScroll->Press(isDown);
  if (mAnotherScroll) mAnotherScroll->Press(isDown);
}

void Z3OVDragScrollView::OnDrag(Vec2 pixels) {
  if (!IsListening()) return;
  const bool isSideways = std::abs(pixels.x) > std::abs(pixels.y);
  if (mScrollThis != Choice::ThisView && isSideways && mAnotherScroll) {
    mScrollThis = Choice::EnclosingView;
    mAnotherScroll->Drag();
  } else if (mScrollThis != Choice::EnclosingView) {
    // Once the enclosing view is chosen, a drag that is not mostly sideways moves neither view.
    mScrollThis = Choice::ThisView;
    mScroll->Drag();
  }
}

void Z3OVDragScrollView::OnScroll(float delta) {
  if (IsListening()) mScroll->Scroll(delta);
}

void Z3OVDragScrollView::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("ThisIsUpAndDown", ThisIsUpAndDown);
  field("draggablePanel", draggablePanel);
}

}  // namespace zambro
