// Keeps an effect just behind or in front of a widget, as the panels renumber their draw calls.
#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class Material;
class Renderer;
class Widget;

// The materials are collected once, in the first frame.
class SortedBehavior final : public Component {
  ZAMBRO_TYPE(SortedBehavior, Component)

 public:
  // The values of `particleLayer`.
  static constexpr int kLeaves = -1;
  static constexpr int kWholeTree = 1;
  static constexpr int kFirstChild = 2;

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

  std::vector<Ref<Renderer>> ChildRenderers() const;
  void AdjustQueue();

  Ref<Widget> widgetInFrontOrder;  // When empty, the nearest picture at or above the object.
  int adjust = -1;
  bool adjustWhenLateUpdate = false;
  int fixedRQ = 0;  // Unless it is 0, the queue to use whatever the widget's.
  int particleLayer = kWholeTree;
  bool includedChildren = false;
  bool includeInactive = true;

  int m_rq = -1;
  std::vector<AssetPtr<Material>> mRenderMaterials;
};

}  // namespace zambro
