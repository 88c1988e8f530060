/*
 * Copies brick records between the live map and the saved one under the same ids. The colour is
 * left out on saving and looked up again by its id on loading.
 */
#include "puzzle/model/brick_feature.h"

#include <cstddef>

#include "puzzle/model/brick_constants.h"

namespace zambro {

SavedBrickMap BrickFeatureHelper::SerializeBrickFeature(const BrickMap& bricks) {
  SavedBrickMap saved;
  for (const auto& [id, brick] : bricks) {
    BrickFeatureSerializable record(brick.mBrickType, brick.mBrickColorId, brick.mBrickGoalType,
                                    brick.mBrickThemeType);
    record.X = brick.X;
    record.Y = brick.Y;
    saved.emplace(id, record);
  }
  return saved;
}

BrickMap BrickFeatureHelper::DeSerializeBrickFeature(const SavedBrickMap& saved) {
  BrickMap bricks;
  for (const auto& [id, record] : saved) {
    // A negative id becomes a huge index here, so at() refuses it just as it refuses 5.
    const Color color = BrickConstants::BrickColorList.at(static_cast<size_t>(record.mBrickColorId));
    BrickFeature brick(color, record.mBrickType, record.mBrickColorId, record.mBrickGoalType,
                       record.mBrickThemeType);
    brick.X = record.X;
    brick.Y = record.Y;
    bricks.emplace(id, brick);
  }
  return bricks;
}

}  // namespace zambro
