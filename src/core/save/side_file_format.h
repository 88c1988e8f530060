// The three side files' records as bytes, and back. docs/formats.md describes them.
#pragma once

#include <string>
#include <string_view>

#include "core/save/user_pref.h"
#include "puzzle/model/booster_stock.h"
#include "puzzle/model/game_in_progress.h"

namespace zambro {

std::string EncodeUserPref(const UserPref& userPref);
std::string EncodeGameInProgress(const GameInProgress& game);
std::string EncodeBoosters(const GameInBoosters& boosters);

// These throw nrbf::Error for anything but a complete record of that class.

UserPref DecodeUserPref(std::string_view bytes);
// Also for a game that cannot be resumed. Records of bricks that are not on the board are dropped.
GameInProgress DecodeGameInProgress(std::string_view bytes);
GameInBoosters DecodeBoosters(std::string_view bytes);

}  // namespace zambro
