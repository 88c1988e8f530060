/*
 * Empties the slots in chains of assignments, one chain for each callback signature, leaving
 * mOnSubmit as it is.
 */
#include "platform/widgets/event_listener.h"

namespace zambro {

void EventListener::ClearEvents() {
  mOnClick = mOnDoubleClick = mOnDragStart = mOnDragEnd = mOnDragOver = mOnDragOut = nullptr;
  mOnHover = mOnPress = mOnSelect = mOnTooltip = nullptr;
  mOnScroll = nullptr;
  mOnDrag = nullptr;
  mOnDrop = nullptr;
  mOnKey = nullptr;
}

}  // namespace zambro
