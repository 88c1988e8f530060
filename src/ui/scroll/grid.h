// Lays its active children out in cells of one size: in its first frame, and again when it is asked to.
#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/pivot.h"

namespace zambro {

class Z3OVGrid : public Component {
  ZAMBRO_TYPE(Z3OVGrid, Component)

 public:
  // Row by row, column by column, or each child to the cell nearest to it.
  enum class Arrangement { Horizontal, Vertical, CellSnap };

  // The active children.
  std::vector<Ref<Transform>> GetChildList() const;
  // Null, and -1, for what is not in that list.
  Ref<Transform> GetChild(int index) const;
  int GetIndex(Ref<Transform> child) const;

  // These lay out at once. The children keep their order whatever `sort` says.
  void AddChild(Ref<Transform> child);
  void AddChild(Ref<Transform> child, bool /*sort*/) { AddChild(child); }
  // Closes the child's gap, though it stays a child. False when it is not in the list.
  bool RemoveChild(Ref<Transform> child);

  virtual void Reposition() { ResetPosition(GetChildList()); }
  // True has it lay out in its next frame.
  void SetRepositionNow(bool isWanted);

  void VisitFields(FieldVisitor& field) override;

  Arrangement arrangement = Arrangement::Horizontal;
  // The point of the block that lies at the grid's origin.
  Pivot pivot = Pivot::TopLeft;
  // 0 or less for a single line.
  int maxPerLine = 0;
  float cellWidth = 200.f;
  float cellHeight = 200.f;

 protected:
  void OnFirstFrame() override { OnFrame(); }
  void OnFrame() override;

  virtual void ResetPosition(const std::vector<Ref<Transform>>& list);

 private:
  Vec2 CellPosition(glm::ivec2 cell) const;
  void ShiftChildren(Vec2 shift);
};
ZAMBRO_ENUM_NAMES(Z3OVGrid::Arrangement, Horizontal, Vertical, CellSnap)

}  // namespace zambro
