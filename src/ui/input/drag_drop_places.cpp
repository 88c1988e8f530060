/*
 * Maintains the one shared drag root, which may be null, and gives containers a default target.
 */
#include "ui/input/drag_drop_places.h"

#include "platform/serial/fields.h"

namespace zambro {

void DragDropRoot::OnDisable() {
  // With A enabled and then B, disabling A leaves B in place; disabling B leaves none, not A.
  if (root.Get() == &GetTransform()) root = nullptr;
}

void DragDropContainer::OnFirstFrame() {
  if (!reparentTarget) reparentTarget = GetTransform();
}

void DragDropContainer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("reparentTarget", reparentTarget);
}

}  // namespace zambro
