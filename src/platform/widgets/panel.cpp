/*
 * Answers where an object stands among the panels by walking up the scene tree at each call, so
 * the results follow the fields and parents as they are now. The rectangle, the box shift and the
 * point test share one region, that of FinalClipRegion.
 */
#include "platform/widgets/panel.h"

#include "platform/render/screen.h"
#include "platform/serial/fields.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_root.h"

namespace zambro {

Ref<Panel> Panel::At(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    if (const Ref<Panel> panel = object->GetComponent<Panel>()) return panel;
  }
  return nullptr;
}

float Panel::AlphaAt(Ref<SceneObject> object) {
  float alpha = 1.f;
  for (; object; object = object->Parent()) {
    // A disabled panel counts as 0 here, which hides all below it.
    if (const Ref<Panel> panel = object->GetComponent<Panel>()) alpha *= panel->ShownAlpha();
    if (const Ref<Widget> widget = object->GetComponent<Widget>()) alpha *= widget->GetAlpha();
  }
  return alpha;
}

Vec4 Panel::FinalClipRegion() const {
  if (Clips()) return mClipRegion;
  const Ref<WidgetRoot> root = Owner().GetComponentInParents<WidgetRoot>(Inactive::Include);
  return {Vec2(0.f), screen::Size() * (root ? root->PixelSizeAdjustment() : 1.f)};
}

Rect Panel::ClipRect() const {
  const Vec4 region = FinalClipRegion();
  // Turns the centre into the least corner: {0, 0, 300, 200} starts at (-150, -100).
  return {region.x - region.z * 0.5f, region.y - region.w * 0.5f, region.z, region.w};
}

Vec3 Panel::ConstrainOffset(const Bounds& box) const {
  const Rect region = ClipRect();
  // On one axis, a region of 0 to 100 and a box of 90 to 120 give shifts of -90 and -20; the one
  // nearest to 0 is -20.
  const Vec2 toMin = region.Min() + ShownSoftness() - Vec2(box.min);
  const Vec2 toMax = region.Max() - ShownSoftness() - Vec2(box.max);
  // Whichever is the larger, box or region, the shifts that will do lie between those that line up the edges.
  return {glm::clamp(Vec2(0.f), glm::min(toMin, toMax), glm::max(toMin, toMax)), 0.f};
}

bool Panel::Shows(Vec3 worldPoint) const {
  if (Clips() && !ClipRect().Contains(Vec2(GetTransform().InverseTransformPoint(worldPoint)))) return false;
  // The search starts at the parent, or it would find this panel again without end.
  const Ref<Panel> parent = At(Owner().Parent());
  return !parent || parent->Shows(worldPoint);
}

void Panel::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mDepth", mDepth);
  field("mAlpha", mAlpha);
  field("mSortingLayer", mSortingLayer);
  field("mSortingOrder", mSortingOrder);
  field("mClipping", mClipping);
  field("mClipRegion", mClipRegion);
  field("mClipSoftness", mClipSoftness);
}

}  // namespace zambro
