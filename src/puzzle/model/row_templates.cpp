/*
 * Makes rows in two ways. A template is split at its commas into one token per column, and
 * ParseRowTemplate reads these into bricks and gaps, passing over the tokens that a longer brick
 * covers. A random row is drawn from a brick set and a colour table. DrawRow and DrawColorId check
 * neither, so IsUsableBrickSet and IsUsableColorTable must have accepted them before.
 */
#include "puzzle/model/row_templates.h"

#include <algorithm>

#include "platform/device/random.h"
#include "platform/text/strings.h"
#include "puzzle/model/board_matrix.h"

namespace zambro {
namespace {

constexpr int32_t kWidth = BrickConstants::mBoardWidth;
// By colour id.
constexpr std::string_view kColorLetters = "BRPYG";

bool IsGap(const Brick& brick) { return brick.BrickType == BrickTypeEnum::Empty; }

bool IsBrickLength(int32_t length) { return length >= 1 && length <= kMaxBrickLength; }

std::optional<RowToken> ParseToken(std::string_view token, TokenSuffix meaning) {
  // Handled first because 0 is not a brick length and would be refused below.
  if (token == "0") return RowToken{1, BrickTypeEnum::Empty, std::nullopt};
  if (token.empty() || !IsBrickLength(token[0] - '0')) return std::nullopt;

  RowToken parsed;
  parsed.length = token[0] - '0';
  const std::string_view suffix = token.substr(1);
  if (meaning == TokenSuffix::Color) {
    parsed.type = BrickTypeEnum::Normal;
    // The size is checked because an empty suffix would be found at position 0 and pass for "B".
    // "P" gives colour id 2; an unknown letter leaves the colour open.
    const size_t letter = suffix.size() == 1 ? kColorLetters.find(suffix) : std::string_view::npos;
    if (letter != std::string_view::npos) parsed.colorId = static_cast<int32_t>(letter);
  } else if (!suffix.empty()) {
    parsed.type = ParseBrickType(suffix);
    if (!parsed.type) return std::nullopt;
  }
  return parsed;
}

}  // namespace

std::optional<BrickTypeEnum> ParseBrickType(std::string_view nameOrNumber) {
  const std::optional<int32_t> number = text::ParseInt(nameOrNumber);
  // A number goes by way of its name, so one that names no kind is refused.
  return ParseEnum<BrickTypeEnum>(number ? EnumName(static_cast<BrickTypeEnum>(*number)) : nameOrNumber);
}

std::vector<std::string> SplitRowTemplate(std::string_view indexValues) {
  const std::vector<std::string_view> tokens = text::Split(indexValues, ",");
  return {tokens.begin(), tokens.end()};
}

std::optional<std::vector<RowToken>> ParseRowTemplate(std::span<const std::string> tokens,
                                                      TokenSuffix suffix) {
  if (tokens.size() < kWidth) return std::nullopt;
  std::vector<RowToken> row;
  for (int32_t column = 0; column < kWidth; column += row.back().length) {
    std::optional<RowToken> token = ParseToken(tokens[column], suffix);
    if (!token) return std::nullopt;
    // A brick of length 4 at column 6 is cut to 2, so the row ends exactly at the edge.
    token->length = std::min(token->length, kWidth - column);
    row.push_back(*token);
  }
  return row;
}

bool HasGapAndBrick(std::span<const Brick> row) {
  return std::ranges::any_of(row, IsGap) && !std::ranges::all_of(row, IsGap);
}

bool IsUsableBrickSet(std::span<const Brick> brickSet) {
  // The size test guards first(). Without both a gap and a brick among these entries, DrawRow
  // would never finish.
  return brickSet.size() >= kBrickSetDraws && HasGapAndBrick(brickSet.first(kBrickSetDraws)) &&
         std::ranges::all_of(brickSet, IsBrickLength, &Brick::BrickLength);
}

bool IsUsableColorTable(std::span<const int32_t> colorTable) {
  return !colorTable.empty() && std::ranges::all_of(colorTable, BrickConstants::IsColorId);
}

int32_t DrawColorId(std::span<const int32_t> colorTable, RandomGenerator& random) {
  return colorTable[random.Range(0, static_cast<int32_t>(colorTable.size()) - 1)];
}

std::vector<Brick> DrawRow(std::span<const Brick> brickSet, std::span<const int32_t> colorTable,
                           RandomGenerator& random) {
  std::vector<Brick> row;
  // An empty row has no gap, so at least one row is drawn. One that fails is thrown away whole.
  while (!HasGapAndBrick(row)) {
    row.clear();
    for (int32_t cellsLeft = kWidth; cellsLeft > 0; cellsLeft -= row.back().BrickLength) {
      Brick& entry = row.emplace_back(brickSet[random.Range(0, kBrickSetDraws)]);
      entry.ColorId = DrawColorId(colorTable, random);
      // This shortens the row's own copy; the brick set stays as it is.
      entry.BrickLength = std::min(entry.BrickLength, cellsLeft);
      if (!IsGap(entry)) entry.PrefabListIndex = entry.BrickLength - 1;
    }
  }
  return row;
}

}  // namespace zambro
