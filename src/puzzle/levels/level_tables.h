// The tables that a level's rows are drawn from, and the check that they can be played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/levels/level_file.h"

namespace zambro {

// Each entry as often as its weight says. Empty when the weights are absurdly large.
std::vector<Brick> MakeBrickSet(const LevelItem& level);
std::vector<int32_t> MakeColorTable(const LevelItem& level);
// All colours alike.
std::vector<int32_t> MakeDefaultColorTable();

// Takes out the bricks and colours that cannot be played, and initial rows beyond the top. Malformed
// templates stay, since they keep the others in their places. Returns what was wrong.
std::vector<std::string> DropUnusableData(LevelItem& level);

}  // namespace zambro
