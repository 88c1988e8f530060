// The command line that the game and the scenario runner share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/app/game_app.h"

namespace CLI {
class App;
}

namespace zambro {

struct Options {
  std::string content;
  std::string data;
  GameApp::GameChoose mode = GameApp::GameChoose::Develop;
  std::string size;
  std::optional<uint32_t> seed;
  bool log = false;

  void AddTo(CLI::App& commandLine);
  // Sets the folders, the screen's size and the seed.
  void Apply() const;
};

}  // namespace zambro
