// The record of one brick on the board, and the form in which it is saved.
#pragma once

#include <cstdint>
#include <map>

#include "platform/base/math.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

// Whoever makes a brick sets its place.
struct BrickFeature {
  BrickFeature() = default;
  BrickFeature(Color color, BrickTypeEnum type, int32_t colorId, CollectGoal goal,
               BrickThemeTypeEnum theme = BrickThemeTypeEnum::Normal)
      : mBrickType(type),
        mBrickThemeType(theme),
        mBrickGoalType(goal),
        mBrickColor(color),
        mBrickColorId(colorId) {}

  BrickTypeEnum mBrickType = BrickTypeEnum::Normal;
  BrickThemeTypeEnum mBrickThemeType = BrickThemeTypeEnum::Normal;
  // The goods that it carries.
  CollectGoal mBrickGoalType = CollectGoal::None;
  Color mBrickColor;
  int32_t mBrickColorId = 0;
  // Its row, and the column of its leftmost cell.
  int32_t Y = 0;
  int32_t X = 0;

  bool operator==(const BrickFeature&) const = default;
};

// The colour is not saved: it follows from the colour id.
struct BrickFeatureSerializable {
  BrickFeatureSerializable() = default;
  BrickFeatureSerializable(BrickTypeEnum type, int32_t colorId, CollectGoal goal, BrickThemeTypeEnum theme)
      : mBrickType(type), mBrickColorId(colorId), mBrickThemeType(theme), mBrickGoalType(goal) {}

  BrickTypeEnum mBrickType = BrickTypeEnum::Normal;
  int32_t mBrickColorId = 0;
  BrickThemeTypeEnum mBrickThemeType = BrickThemeTypeEnum::Normal;
  CollectGoal mBrickGoalType = CollectGoal::None;
  int32_t X = 0;
  int32_t Y = 0;

  bool operator==(const BrickFeatureSerializable&) const = default;
};

// By brick id, which is the order in which the bricks were made. A pointer to a record holds until that
// record is removed; keep the id across frames.
using BrickMap = std::map<int32_t, BrickFeature>;
using SavedBrickMap = std::map<int32_t, BrickFeatureSerializable>;

class BrickFeatureHelper {
 public:
  static SavedBrickMap SerializeBrickFeature(const BrickMap& bricks);
  // Throws std::out_of_range for a colour id that has no colour.
  static BrickMap DeSerializeBrickFeature(const SavedBrickMap& saved);
};

}  // namespace zambro
