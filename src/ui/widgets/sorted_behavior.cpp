/*
 * Gives a list of materials one render queue, either a fixed number or a widget's queue plus an
 * offset. The first frame finds the widget and fills the list. From then on one of the two frame
 * callbacks, picked by a flag, works out the queue and writes it to the whole list when it differs
 * from the last one written.
 */
#include "ui/widgets/sorted_behavior.h"

#include <optional>

#include "platform/render/renderer.h"
#include "platform/serial/fields.h"
#include "platform/widgets/sprite_widget.h"
#include "platform/widgets/texture_widget.h"

namespace zambro {
namespace {

// Only objects without children contribute, so a renderer on an object that has children is passed
// over. Whether a leaf is active is not asked here, so includeInactive has no bearing on this
// walk.
void CollectLeaves(const SceneObject& object, std::vector<Ref<Renderer>>& found) {
  if (object.ChildCount() > 0) {
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectLeaves(object.Child(i), found);
  } else if (const Ref<Renderer> renderer = object.GetComponent<Renderer>()) {
    found.push_back(renderer);
  }
}

// The queue is a material's, so a renderer that draws plainly needs one too.
Renderer& WithMaterial(Renderer& renderer) {
  if (!renderer.SharedMaterial()) renderer.SetSharedMaterial(MakeAsset<Material>());
  return renderer;
}

}  // namespace

void SortedBehavior::OnFirstFrame() {
  // A widget set in the fields wins. Otherwise a sprite is looked for all the way up first, so it
  // is taken even when a texture is nearer.
  if (!widgetInFrontOrder) widgetInFrontOrder = Owner().GetComponentInParents<SpriteWidget>();
  if (!widgetInFrontOrder) widgetInFrontOrder = Owner().GetComponentInParents<TextureWidget>();

  // The object's own material stays shared, so its queue changes for all who use it.
  if (const Ref<Renderer> own = GetComponent<Renderer>()) {
    mRenderMaterials.push_back(WithMaterial(*own).SharedMaterial());
  }
  // Children are switched to a material of their own, so renumbering them leaves other users of
  // the shared one alone.
  for (const Ref<Renderer>& renderer : ChildRenderers()) {
    mRenderMaterials.push_back(WithMaterial(*renderer).OwnMaterial());
  }
}

std::vector<Ref<Renderer>> SortedBehavior::ChildRenderers() const {
  std::vector<Ref<Renderer>> found;
  if (!includedChildren) return found;
  const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
  // Any other value, or kFirstChild on an object without children, gives an empty list.
  if (particleLayer == kLeaves) {
    CollectLeaves(Owner(), found);
  } else if (particleLayer == kWholeTree) {
    found = Owner().GetComponentsInChildren<Renderer>(inactive);
  } else if (particleLayer == kFirstChild && Owner().ChildCount() > 0) {
    found = Owner().Child(0).GetComponentsInChildren<Renderer>(inactive);
  }
  return found;
}

void SortedBehavior::OnFrame() {
  if (!adjustWhenLateUpdate) AdjustQueue();
}

void SortedBehavior::OnLateFrame() {
  if (adjustWhenLateUpdate) AdjustQueue();
}

void SortedBehavior::AdjustQueue() {
  int queue = fixedRQ;
  if (queue == 0) {
    const std::optional<int> ofWidget = widgetInFrontOrder ? widgetInFrontOrder->RenderQueue() : std::nullopt;
    // Without a queue to follow the materials keep theirs, and the next frame tries again.
    if (!ofWidget) return;
    // With a widget at 3000 and adjust at -1, the materials get 2999.
    queue = *ofWidget + adjust;
  }
  // The comparison is with the last number written, not with the materials, so a queue changed
  // elsewhere stays until the number here changes.
  if (queue == m_rq) return;
  m_rq = queue;
  for (const AssetPtr<Material>& material : mRenderMaterials) {
    if (material) material->SetRenderQueue(queue);
  }
}

void SortedBehavior::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("widgetInFrontOrder", widgetInFrontOrder);
  field("adjust", adjust);
  field("adjustWhenLateUpdate", adjustWhenLateUpdate);
  field("fixedRQ", fixedRQ);
  field("particleLayer", particleLayer);
  field("includedChildren", includedChildren);
  field("includeInactive", includeInactive);
}

}  // namespace zambro
