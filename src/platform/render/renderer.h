// The components that put something on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace zambro {

class Drawable : public Component {
  ZAMBRO_TYPE(Drawable, Component)

 public:
  // Called while it is enabled and active, in the order of the tree, for each camera that shows its layer.
  // It must not change the scene.
  virtual void Draw(DrawList& list) = 0;
};

enum class MaskInteraction { None, VisibleInsideMask };
ZAMBRO_ENUM_NAMES(MaskInteraction, None, VisibleInsideMask)

// Draws one thing with one material. Its fields: mMaterial, mSortingLayer (a name), mSortingOrder and
// mMaskInteraction.
class Renderer : public Drawable {
  ZAMBRO_TYPE(Renderer, Drawable)

 public:
  // May be null, which draws plainly.
  const AssetPtr<Material>& SharedMaterial() const { return mMaterial; }
  void SetSharedMaterial(AssetPtr<Material> material);
  // Replaces the shared material by a copy that only this renderer has, once. Null without a material.
  const AssetPtr<Material>& OwnMaterial();

  int SortingLayer() const;
  void SetSortingLayer(int id);
  void SetSortingLayerName(std::string_view name);
  int SortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }

  void SetMaskInteraction(MaskInteraction interaction) { mMaskInteraction = interaction; }

  void Draw(DrawList& list) final;
  void VisitFields(FieldVisitor& field) override;

 protected:
  // `style` has the renderer's order, material and mask.
  virtual void OnDraw(DrawList& list, DrawStyle style) = 0;

 private:
  AssetPtr<Material> mMaterial;
  bool mOwnsMaterial = false;
  std::string mSortingLayer = "Default";
  mutable std::optional<int> mSortingLayerId;
  int mSortingOrder = 0;
  MaskInteraction mMaskInteraction = MaskInteraction::None;
};

}  // namespace zambro
