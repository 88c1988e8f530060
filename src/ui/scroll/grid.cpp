/*
 * Places the active children in cells, then shifts the whole block so that its pivot falls on the
 * grid's origin. Adding, removing and Reposition all lead to ResetPosition. A frame's layout
 * switches the component off again, so asking for another one only means enabling it.
 */
#include "ui/scroll/grid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/serial/fields.h"
#include "ui/scroll/spring_scroll.h"

namespace zambro {
namespace {

// Rounds to the nearest multiple of the cell: 330 with cells of 200 gives 400. A cell of 0 or less
// leaves the place as it is and avoids the division.
float Snap(float place, float cell) { return cell > 0.f ? std::nearbyint(place / cell) * cell : place; }

}  // namespace

std::vector<Ref<Transform>> Z3OVGrid::GetChildList() const {
  std::vector<Ref<Transform>> list;
  for (const Ref<SceneObject>& child : Owner().Children()) {
    // Indices count active children only, so they shift when a child is hidden or shown.
    if (child->IsActiveSelf()) list.emplace_back(child->GetTransform());
  }
  return list;
}

Ref<Transform> Z3OVGrid::GetChild(int index) const {
  const std::vector<Ref<Transform>> list = GetChildList();
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

int Z3OVGrid::GetIndex(Ref<Transform> child) const {
  const std::vector<Ref<Transform>> list = GetChildList();
  const auto found = std::ranges::find(list, child);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void Z3OVGrid::AddChild(Ref<Transform> child) {
  if (!child) return;
  child->Owner().SetParent(Owner());
  ResetPosition(GetChildList());
}

bool Z3OVGrid::RemoveChild(Ref<Transform> child) {
  std::vector<Ref<Transform>> list = GetChildList();
  if (std::erase(list, child) == 0) return false;
  ResetPosition(list);
  return true;
}

void Z3OVGrid::SetRepositionNow(bool isWanted) {
  if (isWanted) SetEnabled(true);
}

void Z3OVGrid::OnFrame() {
  Reposition();
  SetEnabled(false);
}

// `cell` counts along the line, and then the lines.
Vec2 Z3OVGrid::CellPosition(glm::ivec2 cell) const {
  // A vertical line runs down a column, so the two counts swap: cell (2, 1) becomes column 1, row
  // 2, at (200, -400) with cells of 200. Rows grow downwards, hence the minus.
  const Vec2 counts = arrangement == Arrangement::Horizontal ? Vec2(cell) : Vec2(cell.y, cell.x);
  return counts * Vec2(cellWidth, -cellHeight);
}

void Z3OVGrid::ResetPosition(const std::vector<Ref<Transform>>& list) {
  glm::ivec2 lastCell{0};
  for (int i = 0; i < std::ssize(list); ++i) {
    const glm::ivec2 cell = maxPerLine > 0 ? glm::ivec2(i % maxPerLine, i / maxPerLine) : glm::ivec2(i, 0);
    // The last line may be short, so the extent is the largest count on each axis: 7 children in
    // lines of 3 end at cell (0, 2), yet the extent is (2, 2).
    lastCell = glm::max(lastCell, cell);
    const Vec3 old = list[i]->LocalPosition();
    const Vec2 place = arrangement == Arrangement::CellSnap
                           ? Vec2(Snap(old.x, cellWidth), Snap(old.y, cellHeight))
                           : CellPosition(cell);
    list[i]->SetLocalPosition({place, old.z});
  }
  if (pivot == Pivot::TopLeft) return;
  const Vec2 fractions = PivotFractions(pivot);
  // For an extent of (2, 2) in horizontal cells of 200 and fractions of 0.5, the shift is (-200,
  // 200).
  ShiftChildren(-CellPosition(lastCell) * Vec2(fractions.x, 1.f - fractions.y));
}

void Z3OVGrid::ShiftChildren(Vec2 shift) {
  // Hidden children, and one just taken out by RemoveChild, are shifted too.
  for (const Ref<SceneObject>& child : Owner().Children()) {
    if (const Ref<SpringScroll> spring = child->GetComponent<SpringScroll>()) {
      // With a spring, the target moves instead of the child, so that the spring ends at the
      // shifted place.
      spring->target += Vec3(shift, 0.f);
    } else {
      child->GetTransform().SetLocalPosition(child->GetTransform().LocalPosition() + Vec3(shift, 0.f));
    }
  }
}

void Z3OVGrid::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("arrangement", arrangement);
  field("pivot", pivot);
  field("maxPerLine", maxPerLine);
  field("cellWidth", cellWidth);
  field("cellHeight", cellHeight);
}

}  // namespace zambro
