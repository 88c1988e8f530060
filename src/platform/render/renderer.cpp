/*
 * Keeps the state that renderers share and prepares the style each of them draws with. Draw fills
 * in order, position and material, then calls the subclass's OnDraw once, or once for each sprite
 * mask. The sorting layer is kept by name, and its id is looked up on first use.
 */
#include "platform/render/renderer.h"

#include <utility>

#include "platform/render/sorting_layers.h"
#include "platform/scene/transform.h"
#include "platform/serial/fields.h"

namespace zambro {

void Renderer::SetSharedMaterial(AssetPtr<Material> material) {
  mMaterial = std::move(material);
  // The next OwnMaterial must copy this one too, or its changes would reach other users of the
  // material.
  mOwnsMaterial = false;
}

const AssetPtr<Material>& Renderer::OwnMaterial() {
  // The null test comes first, so a renderer without a material is not marked as owning one.
  if (mMaterial && !std::exchange(mOwnsMaterial, true)) mMaterial = mMaterial->Clone();
  return mMaterial;
}

int Renderer::SortingLayer() const {
  if (!mSortingLayerId) mSortingLayerId = sorting_layers::FromName(mSortingLayer);
  return *mSortingLayerId;
}

void Renderer::SetSortingLayer(int id) {
  mSortingLayer = sorting_layers::NameOf(id);
  mSortingLayerId = id;
}

void Renderer::SetSortingLayerName(std::string_view name) {
  mSortingLayer = name;
  mSortingLayerId.reset();
}

void Renderer::Draw(DrawList& list) {
  DrawStyle style{.source = this, .order = {SortingLayer(), mSortingOrder}};
  style.order.position = GetTransform().Position();
  if (mMaterial) style.UseMaterial(*mMaterial);

  if (mMaskInteraction == MaskInteraction::None) {
    OnDraw(list, style);
    return;
  }
  // With no masks in the list, a masked renderer draws nothing.
  for (const ClipRegion& mask : list.SpriteMasks()) {
    style.clips = {&mask, 1};
    OnDraw(list, style);
  }
}

void Renderer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mMaterial", mMaterial);
  field("mSortingLayer", mSortingLayer);
  field("mSortingOrder", mSortingOrder);
  field("mMaskInteraction", mMaskInteraction);
}

}  // namespace zambro
