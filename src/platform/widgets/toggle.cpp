/*
 * Keeps the alpha of a check mark in step with a stored on/off value.
 */
#include "platform/widgets/toggle.h"

#include <utility>

#include "platform/serial/fields.h"
#include "platform/widgets/widget.h"

namespace zambro {

void Toggle::SetValue(bool isOn) {
  // Setting the present value again runs no callbacks. Otherwise the mark changes first, so that
  // listeners find it up to date.
  if (std::exchange(mValue, isOn) == isOn) return;
  ShowValue();
  mOnChange.Run();
}

void Toggle::OnClick() {
  if (IsEnabled()) SetValue(!mValue);
}

void Toggle::ShowValue() {
  if (mCheckMark) mCheckMark->SetAlpha(mValue ? 1.f : 0.f);
}

void Toggle::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mCheckMark", mCheckMark);
  field("mValue", mValue);
}

}  // namespace zambro
