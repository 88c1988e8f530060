/*
 * Sizes a picture to the area between two markers once the container's StretchedSticker has
 * measured the screen. OnCreate joins the sticker's second callback list, so that whatever the
 * first list places is already in position. DoSticker then measures the area, and Fill applies the
 * chosen scaling rule.
 */
#include "ui/fitting/photo_fill.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/serial/fields.h"
#include "platform/widgets/tools.h"
#include "platform/widgets/widget.h"
#include "ui/fitting/markers.h"
#include "ui/fitting/stretched_sticker.h"

namespace zambro {
namespace {

// Width over height: a 2:3 screen gives 0.6667 and stays below this, while 3:4 gives 0.75 and
// counts as a tablet.
constexpr double kWidestPhoneAspect = 0.6676666666666666;
constexpr float kTabletDrop = 128.f;

// What becomes of one side when the other goes from `from` to `to`.
int FollowingSide(int side, int from, int to) {
  // With a side of 75, going from 100 to 646 gives 484.5, which becomes 485 and then the even 486.
  return RoundUpToEven(
      CeilToInt(static_cast<float>(to) / static_cast<float>(from) * static_cast<float>(side)));
}

}  // namespace

void NGUIPhotoFill::OnCreate() {
  if (const Ref<StretchedSticker> sticker = StretchedSticker::On(Container)) {
    sticker->WhenAfterStretched({this, [this] { DoSticker(); }});
  }
}

void NGUIPhotoFill::DoSticker() {
  if (!StretchedSticker::On(Container)) return;
  if (const Ref<Camera> camera = widgets::FindCameraForLayer(Container->Layer())) {
    mIsIpad = static_cast<double>(camera->Aspect()) > kWidestPhoneAspect;
  }
  const Ref<Widget> picture = GetComponent<Widget>();
  if (!picture || !topPosition || !bottomPosition) return;

  const glm::ivec2 span = markers::Span(GetTransform(), *topPosition, *bottomPosition);
  picture->SetAspectRule(AspectRule::Free);
  // Fill takes the proportions from the picture's current size, so this has to come first.
  picture->MakePixelPerfect();
  Fill(*picture, {RoundUpToEven(span.x), RoundUpToEven(span.y)});
  topPosition->SetActive(false);
  bottomPosition->SetActive(false);
}

void NGUIPhotoFill::Fill(Widget& picture, glm::ivec2 area) {
  const int fittedHeight =
      FollowingSide(picture.Height(), std::max(picture.Width(), Widget::kMinSize), area.x);
  switch (scalingInt) {
    case ScalingUI::None: return;
    case ScalingUI::Landscape: return picture.SetDimensions(area.x, fittedHeight);
    case ScalingUI::Portrait: return picture.SetHeight(std::max(picture.Height(), area.y));
    case ScalingUI::PortraitFit:
      // A picture without width keeps its size, but is still lowered on a tablet.
      if (picture.Width() > 0) picture.SetDimensions(area.x, fittedHeight);
      if (mIsIpad)
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() - Vec3(0.f, kTabletDrop, 0.f));
      return;
    case ScalingUI::PortraitFitShort:
      // In an area of 640 by 960, a 200 by 400 picture becomes 640 by 1280. A 200 by 100 one would
      // be only 320 high, so it becomes 1920 by 960.
      if (fittedHeight >= area.y) return picture.SetDimensions(area.x, fittedHeight);
      if (fittedHeight > 0) picture.SetDimensions(FollowingSide(area.x, fittedHeight, area.y), area.y);
      return;
  }
}

void NGUIPhotoFill::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("bottomPosition", bottomPosition);
  field("topPosition", topPosition);
  field("Container", Container);
  field("scalingInt", scalingInt);
}

}  // namespace zambro
