// Draws the widgets at and below its object, down to the next panel, as a run of draw calls. Panels are drawn
// in the order of their depths, and pass their alpha, clipping and sorting on to those below them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/widgets/bounds.h"

namespace zambro {

class Widget;

enum class Clipping { None, Hard, Soft };
ZAMBRO_ENUM_NAMES(Clipping, None, Hard, Soft)

// Neighbouring widgets of a panel that share these.
struct WidgetDrawCall {
  Ref<Texture> texture;  // None for text.
  Shading shading = Shading::Plain;

  bool operator==(const WidgetDrawCall&) const = default;
};

// A disabled panel hides all that is below it.
class Panel : public Component {
  ZAMBRO_TYPE(Panel, Component)

 public:
  static constexpr float kLeastVisibleAlpha = 0.001f;

  // The nearest at or above the object; null when there is none.
  static Ref<Panel> At(Ref<SceneObject> object);
  // The product of the alphas of the panels and widgets at and above the object.
  static float AlphaAt(Ref<SceneObject> object);

  int Depth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }
  float GetAlpha() const { return mAlpha; }
  void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }
  // As of the last rebuild: its own, or else those of the panel above it.
  int SortingLayer() const { return mShownSortingLayer; }
  int SortingOrder() const { return mShownSortingOrder; }
  // Without a name, it draws on the layer of the panel above it again.
  void SetSortingLayer(std::optional<std::string> name) { mSortingLayer = std::move(name); }

  Clipping GetClipping() const { return mClipping; }
  void SetClipping(Clipping clipping) { mClipping = clipping; }
  bool Clips() const { return mClipping != Clipping::None; }
  Vec2 ClipSoftness() const { return mClipSoftness; }
  // How far within its region's edges it fades what it draws: none unless it clips softly.
  Vec2 ShownSoftness() const { return mClipping == Clipping::Soft ? mClipSoftness : Vec2(0.f); }
  // A region is its centre's x and y, its width and its height, in the space of the panel's object.
  void SetBaseClipRegion(Vec4 region) { mClipRegion = region; }
  // That of a panel that does not clip has the size of the screen.
  Vec4 FinalClipRegion() const;
  Rect ClipRect() const;
  // The shift that brings a box within the region, less its softness. A box larger than the region is made to
  // cover it instead.
  Vec3 ConstrainOffset(const Bounds& box) const;
  // False for a point that this panel, or one above it, clips away.
  bool Shows(Vec3 worldPoint) const;

  std::span<const WidgetDrawCall> DrawCalls() const { return mDrawCalls; }

  // Updates every widget, and remakes the draw calls of the panels in which they would differ. The frame loop
  // calls it before drawing; call it to draw what has changed since.
  static void RebuildAll();
  // Advances each time a panel remakes its draw calls or drops them.
  static int32_t RebuildCount();
  // Whether a draw call of a running panel has that texture, be it on the screen or not.
  static bool IsTextureDrawn(const Texture& texture);

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnDisable() override;

 private:
  friend class Widget;

  struct Member {
    Ref<Widget> widget;
    int depth = 0;
    WidgetDrawCall call;
    // Its place in the tree, which keeps the order of widgets of one depth.
    size_t treeIndex = 0;

    bool operator==(const Member&) const = default;
  };

  static void Gather(const SceneObject& object, Panel* panel, float alpha);
  void BeginGathering(const Panel* parent);
  void Offer(Widget& widget, float alpha);
  void RebuildDrawCalls();
  int RenderQueueOf(int drawCallIndex) const;
  float ShownAlpha() const { return IsEnabled() ? mAlpha : 0.f; }

  int mDepth = 0;
  float mAlpha = 1.f;
  std::optional<std::string> mSortingLayer;
  std::optional<int> mSortingOrder;
  Clipping mClipping = Clipping::None;
  Vec4 mClipRegion{0.f, 0.f, 300.f, 200.f};
  Vec2 mClipSoftness{4.f};

  int mShownSortingLayer = 0;
  int mShownSortingOrder = 0;
  std::vector<ClipRegion> mClips;
  // The visible widgets in the order of the tree: as the draw calls have them, and as they are now.
  std::vector<Member> mMembers;
  std::vector<Member> mGathered;
  bool mHasNewcomer = false;
  std::vector<WidgetDrawCall> mDrawCalls;
  size_t mTreeIndex = 0;
  int mDrawCallsBefore = 0;  // In all panels drawn earlier.
};

}  // namespace zambro
