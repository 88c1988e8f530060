/*
 * Keeps TopSticker at the grid position, and gives field visitors the references to the view's
 * parts, but not that position.
 */
#include "ui/scroll/scroll_settings.h"

#include "platform/input/collider.h"
#include "platform/scene/transform.h"
#include "platform/serial/fields.h"
#include "platform/widgets/widget.h"

namespace zambro {

void M3SVSettings::SetGridPosition(Vec3 position) {
  // Without a sticker the position is still remembered.
  if (TopSticker) TopSticker->SetLocalPosition(position);
  GridPosition = position;
}

void M3SVSettings::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("TopSticker", TopSticker);
  field("TabBarIn", TabBarIn);
  field("TabGrid", TabGrid);
  field("dragInst", dragInst);
}

}  // namespace zambro
