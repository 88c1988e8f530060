// The records of the level file and of the recording file, and their reader. docs/puzzle.md has the format.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/model/level_bricks.h"

namespace zambro {

// The rules only carry it along.
struct TargetItem {
  int32_t mCurrentScore = 0;
  int32_t ColorId = 0;
  int32_t TargetScore = 0;
};

struct ColorItem {
  int32_t ColorId = 0;
  int32_t Probability = 0;
};

// A level without bricks or without colours goes on with those of the level before.
struct LevelItem {
  bool IsTutorial() const { return TutorialLevel == 1; }

  // Where the progress bar starts. It is set whenever the level is chosen or reached.
  int32_t PreviousLevelUpScore = 0;
  std::vector<Brick> BrickList;
  int32_t LevelNo = 0;
  int32_t TutorialLevel = 0;
  int32_t TargetMoveCount = 0;
  int32_t TargetLevelUpScore = 0;
  std::vector<TargetItem> TargetList;
  std::vector<ColorItem> ColorList;
  // The tutorial's rows from the top down; for any other level, the first rows to rise.
  std::vector<BrickLine> BrickSetup;
};

struct SlideLevels {
  std::vector<LevelItem> LevelListItem;
};

struct SlideRecording {
  std::vector<BrickLine> BrickSetup;
};

// Both give nothing for another root, and throw DataError for bad XML or a value of the wrong kind.
std::optional<SlideLevels> ParseLevels(std::string_view xml);
std::optional<SlideRecording> ParseRecording(std::string_view xml);

}  // namespace zambro
