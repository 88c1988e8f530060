// Plays the game in this process, with a bench script as a scenario would run it.
#pragma once

#include <cstdint>
#include <string>

namespace zambro::bench {

struct GameRun {
  std::string script;
  std::string content;
  // In a window and on the real clock, as a player starts it; otherwise headless and stepped.
  bool inWindow = false;
  int64_t since = 0;
};

void PlayGame(const GameRun& run);

}  // namespace zambro::bench
