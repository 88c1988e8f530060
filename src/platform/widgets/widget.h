// A rectangle of the user interface, drawn by the nearest panel at or above it. The base class draws nothing:
// it serves as a touch area, a marker or a group with an alpha.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/assets/asset.h"
#include "platform/base/callback.h"
#include "platform/base/math.h"
#include "platform/render/renderer.h"
#include "platform/widgets/pivot.h"

namespace zambro {

class Panel;
class WidgetGeometry;

// Which side follows the other, so that the widget keeps its shape.
enum class AspectRule { Free, BasedOnWidth, BasedOnHeight };
ZAMBRO_ENUM_NAMES(AspectRule, Free, BasedOnWidth, BasedOnHeight)

class Widget : public Drawable {
  ZAMBRO_TYPE(Widget, Drawable)

 public:
  static constexpr int kMinSize = 2;

  Widget();
  ~Widget() override;

  // Not const: a label lays its text out when it is asked.
  int Width();
  int Height();
  // Under an aspect rule the other side follows; given both, the rule says which one counts.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetDimensions(int width, int height);
  // The shape to keep is the one that the widget has now.
  void SetAspectRule(AspectRule rule);
  // Rounds the position, resets the scale but for its signs, and takes the size of what the widget shows.
  virtual void MakePixelPerfect();

  Pivot GetPivot() const { return mPivot; }
  void SetPivot(Pivot pivot);
  Vec2 PivotOffset() const { return PivotFractions(mPivot); }
  // In its object's space.
  Rect LocalRect();

  // Within a panel, greater depths are drawn later and touched first.
  int Depth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }

  Color GetColor() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  float GetAlpha() const { return mColor.a; }
  void SetAlpha(float alpha) { SetColor(mColor.WithAlpha(alpha)); }
  // Its own alpha times that of every widget and panel above it.
  float FinalAlpha() const;

  // The part of the rectangle that is drawn, as fractions: left, bottom, right, top.
  Vec4 DrawRegion() const { return mDrawRegion; }
  void SetDrawRegion(Vec4 region) { Change(mDrawRegion, region); }

  void SetAutoResizeCollider(bool resizes) { mAutoResizeCollider = resizes; }
  // Fits the box collider of its object to the widget.
  void ResizeCollider();

  virtual AssetPtr<Texture> MainTexture() { return nullptr; }
  virtual AssetPtr<Material> GetMaterial() { return nullptr; }
  virtual AssetPtr<Shader> GetShader();

  // The nearest at or above its object; null when there is none.
  Ref<Panel> GetPanel() const;
  // That of its draw call, as of the last panel rebuild; none while nothing of it is drawn.
  std::optional<int> RenderQueue() const;
  // Has its geometry, texture and shader taken anew at the next panel rebuild.
  void MarkChanged() { mIsChanged = true; }

  // Called with the geometry just made, which it may alter, and the index of the first new vertex.
  Callback<Widget&, size_t, WidgetGeometry&> mOnPostFill;

  void Draw(DrawList& list) final;
  void VisitFields(FieldVisitor& field) override;

 protected:
  // Whenever the widget is enabled.
  virtual void OnInit() {}
  // Each frame while it runs, before the panels are rebuilt.
  virtual void OnUpdate() {}
  // Adds its quads, in its object's space. Its colour and alpha are applied when they are drawn.
  virtual void OnFill(WidgetGeometry& /*geometry*/) {}
  // For a widget that draws more than its quads. `style` has its order, clipping, colour and alpha.
  virtual bool HasContent() const;
  virtual void DrawContent(DrawList& list, const DrawStyle& style);
  // Whenever the widget is disabled or destroyed, after it has left its panel and dropped its geometry.
  virtual void ClearPkgTexture() {}
  // Brings the size up to date in a widget that follows its content.
  virtual void Measure() {}
  // Its size or its pivot was set.
  virtual void OnReshaped() {}

  // Sets the size whatever the aspect rule.
  void Resize(int width, int height);
  // The same from within Measure: OnReshaped is not called.
  void FollowContent(int width, int height);
  // The shape to keep becomes the present one.
  void ForgetAspectRatio() { mAspectRatio = 0.f; }

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int mWidth = 100;
  int mHeight = 100;

 private:
  friend class Panel;

  float AspectRatio();
  // False when there is nothing to draw.
  bool Refresh(float finalAlpha);
  void Fill();
  void DropGeometry();
  void Leave();

  Color mColor;
  Pivot mPivot = Pivot::Center;
  int mDepth = 0;
  AspectRule mAspectRule = AspectRule::Free;
  float mAspectRatio = 0.f;  // Width over height; 0 until it is taken from the size.
  bool mAutoResizeCollider = false;
  Vec4 mDrawRegion{0.f, 0.f, 1.f, 1.f};

  // What is drawn, as of the last panel rebuild.
  Ref<Panel> mPanel;
  std::optional<int> mDrawCallIndex;
  std::unique_ptr<WidgetGeometry> mGeometry;
  AssetPtr<Texture> mDrawnTexture;
  AssetPtr<Material> mDrawnMaterial;  // A lazy atlas does not keep it alive.
  Shading mDrawnShading = Shading::Plain;
  float mDrawnAlpha = 0.f;
  bool mIsTextured = false;
  bool mIsChanged = true;
};

}  // namespace zambro
