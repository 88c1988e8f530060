#include "ui/fitting/stretched_sticker.h"

#include "platform/render/screen.h"
#include "platform/serial/fields.h"
#include "platform/widgets/tools.h"
#include "platform/widgets/widget_root.h"

namespace zambro {

void StretchedSticker::OnCreate() {
  widgets::AddScreenResizeListener({this, [this] { ScreenSizeChanged(); }});
}

void StretchedSticker::OnFirstFrame() {
  mRoot = Owner().GetComponentInParents<WidgetRoot>();
  mStarted = true;
  DoStretched();
}

// Odd as it reads, a resize measures again only while `runOnlyOnce` is set. Its registrants then asked to be
// called once, so the new size is recorded and nobody is called again: a screen keeps the layout it was made
// with. A sticker with `runOnlyOnce` cleared measures at its first update only.
void StretchedSticker::ScreenSizeChanged() {
  if (mStarted && runOnlyOnce) DoStretched();
}

void StretchedSticker::DoStretched() {
  Vec2 size = screen::Size();
  if (mRoot && mRoot->PixelSizeAdjustment() != 1.f && size.y > 1.f) {
    const auto height = static_cast<float>(mRoot->ActiveHeight());
    size = {size.x * height / size.y, height};
  }
  mRawWidth = FloorToInt(size.x - borderPadding.x);
  mRawHeight = FloorToInt(size.y - borderPadding.y);

  mEventOnStretched.Run();
  mEventOnAfterStretched.Run();
  if (runOnlyOnce) SetEnabled(false);
}

void StretchedSticker::CallOrAdd(CallbackList& list, Callback<> callback) {
  if (mStarted) {
    callback();
  } else {
    list.Add(std::move(callback), runOnlyOnce);
  }
}

void StretchedSticker::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("borderPadding", borderPadding);
  field("runOnlyOnce", runOnlyOnce);
}

}  // namespace zambro
