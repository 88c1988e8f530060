// Where new rows come from: a level's row templates, or chance.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/model/level_bricks.h"

namespace zambro {

class RandomGenerator;

// A random brick is one of the first so many of the set.
inline constexpr int32_t kBrickSetDraws = 99;

// A brick or a gap of a template. What the template does not say is left open.
struct RowToken {
  bool operator==(const RowToken&) const = default;

  int32_t length = 1;
  std::optional<BrickTypeEnum> type;
  std::optional<int32_t> colorId;
};

// What follows a token's length: a kind in a level, a colour's letter in a recording.
enum class TokenSuffix { Kind, Color };

std::optional<BrickTypeEnum> ParseBrickType(std::string_view nameOrNumber);
std::vector<std::string> SplitRowTemplate(std::string_view indexValues);
// The row from left to right, cut to the board's width. Nothing for a malformed template.
std::optional<std::vector<RowToken>> ParseRowTemplate(std::span<const std::string> tokens,
                                                      TokenSuffix suffix);

// A row without a gap would clear itself.
bool HasGapAndBrick(std::span<const Brick> row);
bool IsUsableBrickSet(std::span<const Brick> brickSet);
bool IsUsableColorTable(std::span<const int32_t> colorTable);

// Both need what is usable. The table's last entry is never drawn, unless it is the only one.
int32_t DrawColorId(std::span<const int32_t> colorTable, RandomGenerator& random);
std::vector<Brick> DrawRow(std::span<const Brick> brickSet, std::span<const int32_t> colorTable,
                           RandomGenerator& random);

}  // namespace zambro
