/*
 * Applies a sorting layer once, either to the mesh renderers of the whole subtree, inactive ones
 * included, or to the one on the object itself, and then destroys the component.
 */
#include "board_view/effects/mesh_sorting_layer.h"

#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {

void RFX4_MeshSortingLayer::OnFirstFrame() {
  if (ChildChange) {
    const auto place = [this](MeshRenderer& mesh) {
      mesh.SetSortingLayerName(LayerName);
      mesh.SetSortingOrder(RenderOrder);
    };
    Owner().ForEachComponentInChildren<MeshRenderer>(place, Inactive::Include);
  } else if (const Ref<MeshRenderer> mesh = GetComponent<MeshRenderer>()) {
    // The renderer keeps its own order here; RenderOrder has no effect.
    mesh->SetSortingLayerName(LayerName);
  }
  Destroy();
}

void RFX4_MeshSortingLayer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("LayerName", LayerName);
  field("RenderOrder", RenderOrder);
  field("ChildChange", ChildChange);
}

}  // namespace zambro
