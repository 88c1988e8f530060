/*
 * Keeps the size, shape and pivot of a widget, and caches the geometry that it is drawn from.
 * Setters that alter the geometry just mark it as changed; the next Refresh updates, measures and
 * refills it, and Draw then hands the cached quads to the draw list. Colour and depth are read at
 * drawing time and need no refill.
 */
#include "platform/widgets/widget.h"

#include <algorithm>
#include <utility>

#include "platform/input/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_geometry.h"

namespace zambro {

// These two are defined here because destroying the unique_ptr member needs the complete
// WidgetGeometry, which the header just declares.
Widget::Widget() = default;
Widget::~Widget() = default;

int Widget::Width() {
  Measure();
  return mWidth;
}

int Widget::Height() {
  Measure();
  return mHeight;
}

void Widget::SetWidth(int width) {
  const bool follows = mAspectRule != AspectRule::Free;
  // With a remembered ratio of 2, a width of 300 gives a height of 150.
  Resize(width, follows ? RoundToInt(static_cast<float>(width) / AspectRatio()) : mHeight);
}

void Widget::SetHeight(int height) {
  const bool follows = mAspectRule != AspectRule::Free;
  Resize(follows ? RoundToInt(static_cast<float>(height) * AspectRatio()) : mWidth, height);
}

void Widget::SetDimensions(int width, int height) {
  switch (mAspectRule) {
    case AspectRule::Free: return Resize(width, height);
    case AspectRule::BasedOnWidth: return SetWidth(width);
    case AspectRule::BasedOnHeight: return SetHeight(height);
  }
}

void Widget::SetAspectRule(AspectRule rule) {
  // A change between the two rules that tie the sides keeps the remembered ratio. After Free it is
  // forgotten, and the next SetWidth or SetHeight takes it from the size of that moment.
  if (std::exchange(mAspectRule, rule) == AspectRule::Free) ForgetAspectRatio();
}

// Remembered, so that rounding does not distort the widget from one resize to the next.
float Widget::AspectRatio() {
  if (mAspectRatio <= 0.f) {
    mAspectRatio = static_cast<float>(std::max(Width(), 1)) / static_cast<float>(std::max(Height(), 1));
  }
  return mAspectRatio;
}

void Widget::Resize(int width, int height) {
  if (width == mWidth && height == mHeight) return;
  // The old size is still in place while OnReshaped runs.
  OnReshaped();
  FollowContent(width, height);
}

void Widget::FollowContent(int width, int height) {
  Change(mWidth, std::max(width, kMinSize));
  Change(mHeight, std::max(height, kMinSize));
  // ResizeCollider asks for the width and so enters Measure again. An override of Measure must
  // therefore count itself as up to date before it calls FollowContent, or the two would call each
  // other without end.
  if (mAutoResizeCollider) ResizeCollider();
}

void Widget::SetPivot(Pivot pivot) {
  Change(mPivot, pivot);
  OnReshaped();
  if (mAutoResizeCollider) ResizeCollider();
}

void Widget::MakePixelPerfect() {
  Transform& transform = GetTransform();
  transform.SetLocalPosition(glm::roundEven(transform.LocalPosition()));
  const Vec3 scale = transform.LocalScale();
  transform.SetLocalScale({scale.x < 0.f ? -1.f : 1.f, scale.y < 0.f ? -1.f : 1.f, 1.f});
}

Rect Widget::LocalRect() {
  const Vec2 size(Width(), Height());
  // The pivot is the origin: with fractions of 0.5 and 0.5, a widget of 100 by 40 spans -50 to 50
  // and -20 to 20.
  return Rect::Between(-PivotOffset() * size, (1.f - PivotOffset()) * size);
}

void Widget::ResizeCollider() {
  const Ref<Collider> collider = GetComponent<Collider>();
  if (!collider) return;
  const Rect rect = LocalRect();
  collider->SetCenter(rect.Center());
  collider->SetSize(rect.Size());
}

float Widget::FinalAlpha() const {
  const Ref<Panel> panel = GetComponent<Panel>();
  // AlphaAt starts at the parent, so a panel on the widget's own object has to be multiplied in
  // here.
  return GetAlpha() * (panel ? panel->ShownAlpha() : 1.f) * Panel::AlphaAt(Owner().Parent());
}

AssetPtr<Shader> Widget::GetShader() {
  const AssetPtr<Material> material = GetMaterial();
  return material ? material->GetShader() : nullptr;
}

Ref<Panel> Widget::GetPanel() const { return Panel::At(Owner()); }

std::optional<int> Widget::RenderQueue() const {
  if (!mPanel || !mDrawCallIndex) return std::nullopt;
  return mPanel->RenderQueueOf(*mDrawCallIndex);
}

bool Widget::Refresh(float finalAlpha) {
  // This comes before the visibility test, so that a transparent widget is updated too.
  OnUpdate();
  mDrawnAlpha = finalAlpha;
  if (!IsRunning() || finalAlpha < Panel::kLeastVisibleAlpha) {
    DropGeometry();
    return false;
  }
  Measure();
  // The last fill had a texture and the reference has since become null, as when an atlas destroys
  // its texture. A widget that never had one is not refilled for that.
  const bool hasLostTexture = mIsTextured && !mDrawnTexture;
  if (mIsChanged || hasLostTexture) Fill();
  return HasContent();
}

void Widget::Fill() {
  // Cleared first, so that a MarkChanged during the fill still leads to another one.
  mIsChanged = false;
  if (!mGeometry) mGeometry = WidgetGeometry::Take();
  mGeometry->Clear();
  // The material is asked for before the texture because a lazy atlas has no texture to give until
  // its material is loaded.
  mDrawnMaterial = GetMaterial();
  mDrawnTexture = MainTexture();
  mIsTextured = static_cast<bool>(mDrawnTexture);
  const AssetPtr<Shader> shader = GetShader();
  mDrawnShading = shader ? shader->GetShading() : Shading::Plain;

  OnFill(*mGeometry);
  if (!mGeometry->IsEmpty()) mOnPostFill(*this, 0, *mGeometry);
}

bool Widget::HasContent() const { return mGeometry && !mGeometry->IsEmpty(); }

void Widget::DropGeometry() {
  if (!mGeometry) return;
  WidgetGeometry::Recycle(std::move(mGeometry));
  mDrawnTexture = nullptr;
  mDrawnMaterial = nullptr;
  // The next Refresh that finds the widget visible has to fill it anew.
  MarkChanged();
}

void Widget::Draw(DrawList& list) {
  const std::optional<int> queue = RenderQueue();
  if (!queue || !list.Sees(Owner().Layer(), GetTransform().Position())) return;

  // The order has no position, so that widgets of one depth keep the order of the tree.
  DrawStyle style;
  style.source = this;
  style.order = {mPanel->SortingLayer(), mPanel->SortingOrder(), *queue, mDepth};
  style.texture = mDrawnTexture.Weak();
  style.shading = mDrawnShading;
  style.tint = mColor.WithAlpha(mDrawnAlpha);
  // Premultiplied shading needs the colour scaled by alpha as well: white at an alpha of 0.5
  // becomes 0.5 in all four channels.
  if (mDrawnShading == Shading::Premultiplied) {
    style.tint = style.tint * Color{mDrawnAlpha, mDrawnAlpha, mDrawnAlpha, 1.f};
  }
  style.clips = mPanel->mClips;
  DrawContent(list, style);
}

void Widget::DrawContent(DrawList& list, const DrawStyle& style) {
  if (mGeometry && style.texture) list.AddQuads(style, Mat4(1.f), mGeometry->PlaceInWorld(GetTransform()));
}

void Widget::OnCreate() {
  if (mAutoResizeCollider) ResizeCollider();
}

void Widget::OnEnable() { OnInit(); }
void Widget::OnDisable() { Leave(); }
void Widget::OnDestroy() { Leave(); }

// Both disabling and destroying lead here, so an override of ClearPkgTexture must bear being
// called more than once.
void Widget::Leave() {
  mPanel = nullptr;
  mDrawCallIndex.reset();
  DropGeometry();
  ClearPkgTexture();
}

void Widget::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mWidth", mWidth);
  field("mHeight", mHeight);
  field("mPivot", mPivot);
  field("mDepth", mDepth);
  field("mColor", mColor);
  field("mAspectRule", mAspectRule);
  field("mAutoResizeCollider", mAutoResizeCollider);
}

}  // namespace zambro
