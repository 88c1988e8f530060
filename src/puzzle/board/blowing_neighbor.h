// One brick of an electric blast.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/math.h"
#include "platform/base/object.h"
#include "puzzle/model/board_matrix.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

class SceneObject;

struct BlowingNeighbor {
  // By the brick's length, less one.
  static constexpr std::array<std::string_view, kMaxBrickLength> BlingBorder{
      "Game/Effect/eff_Button_01", "Game/Effect/eff_Button_02", "Game/Effect/eff_Button_03",
      "Game/Effect/eff_Button_04"};

  BlowingNeighbor(int32_t tier, BrickTypeEnum type, int32_t brickId, int32_t row, int32_t column,
                  int32_t source)
      : BlowingTier(tier), BrickType(type), BrickId(brickId), X(column), Y(row), BrickSource(source) {}

  // Null when there is no such border.
  static Ref<SceneObject> CreateBlingBorder(Ref<SceneObject> parent2, int32_t num);

  // Flashes a border around the brick, unless the blast starts from it.
  void CastThunder() const;
  // Of its object, in the world; the origin without one.
  Vec2 GetMiddlePoint() const;

  // How deep in the chain it was reached. The brick that a blast starts from has 1.
  int32_t BlowingTier;
  BrickTypeEnum BrickType;
  int32_t BrickId;
  // The cell through which it was reached.
  int32_t X;
  int32_t Y;
  // The electric brick that reached it; its own id where a blast starts.
  int32_t BrickSource;
};

}  // namespace zambro
