/*
 * Measures the span between two markers after the container has been stretched, and keeps it as
 * the design size. OnCreate publishes the component as main and hooks DoSticker to the container's
 * StretchedSticker.
 */
#include "ui/fitting/camera_sizer.h"

#include "platform/serial/fields.h"
#include "ui/fitting/markers.h"
#include "ui/fitting/stretched_sticker.h"

namespace zambro {

void CameraSizer::OnCreate() {
  main = this;
  if (const Ref<StretchedSticker> sticker = StretchedSticker::On(Container)) {
    sticker->AddOnAfterStretched({this, [this] { DoSticker(); }}, sticker->runOnlyOnce);
  }
}

void CameraSizer::DoSticker() {
  if (!StretchedSticker::On(Container) || !topPosition || !bottomPosition) return;
  const glm::ivec2 span = markers::Span(GetTransform(), *topPosition, *bottomPosition);
  mDesignWidth = span.x;
  // An odd height grows by one, so 1135 becomes 1136.
  mDesignHeight = RoundUpToEven(span.y);
  topPosition->SetActive(false);
  bottomPosition->SetActive(false);
}

void CameraSizer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("Container", Container);
  field("topPosition", topPosition);
  field("bottomPosition", bottomPosition);
}

}  // namespace zambro
