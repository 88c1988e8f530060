// zambro-bench: measures the game against its baselines and prints the table of docs/performance.md. It exits
// 1 when a target is missed. Each run that needs a game of its own is a child process of this program.
//
//   zambro-bench                           every figure
//   zambro-bench frames [RUNS]             only the frames' figures, the medians of that many games (1)
//   zambro-bench game SCRIPT SINCE [window]  one game, headless unless in a window; SINCE is the steady clock
//   zambro-bench bare-window SINCE         the baseline of the start and of the memory
//   zambro-bench names [COUNT]             the name index at both sizes, or at one for a profiler

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bare_sdl.h"
#include "figures.h"
#include "game_run.h"
#include "measures.h"
#include "name_index.h"
#include "platform/device/folders.h"

extern char** environ;

namespace zambro::bench {
namespace {

// Each start is a process of its own, so the medians of a few even out the machine's other work.
constexpr int kStarts = 3;

std::string Program() { return folders::Program() + "/zambro-bench"; }

// Runs this program again with those arguments, and gathers the figures it reports.
void RunChild(std::vector<std::string> arguments, std::map<std::string, std::vector<double>>& readings) {
  arguments.insert(arguments.begin(), Program());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  pid_t child = 0;
  const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (failure != 0) throw std::runtime_error("cannot start " + arguments[0]);

  std::string text;
  char buffer[4096];
  for (ssize_t count = 0; (count = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);

  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kReportPrefix)) continue;
    std::istringstream fields(line.substr(kReportPrefix.size()));
    std::string key;
    double value = 0.;
    if (fields >> key >> value) readings[key].push_back(value);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << "zambro-bench: the run `" << arguments[1];
    if (arguments.size() > 2) std::cerr << ' ' << arguments[2];
    std::cerr << "` failed\n";
  }
}

std::string Since() { return std::to_string(SteadyNanoseconds()); }

std::string Scripts() { return folders::Program() + "/bench/"; }

// The same picture on any machine, and no display that another program draws on.
void UseNoDisplay() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Readings Medians(const std::map<std::string, std::vector<double>>& runs) {
  Readings readings;
  for (const auto& [key, values] : runs) readings[key] = Median(values);
  return readings;
}

int MeasureAll() {
  UseNoDisplay();
  std::map<std::string, std::vector<double>> runs;
  for (int start = 0; start < kStarts; ++start) {
    RunChild({"bare-window", Since()}, runs);
    RunChild({"game", Scripts() + "start.lua", Since(), "window"}, runs);
  }
  RunChild({"game", Scripts() + "measure.lua", Since()}, runs);
  RunChild({"game", Scripts() + "frames.lua", Since()}, runs);
  RunChild({"names"}, runs);
  return PrintFigures(Medians(runs)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// For comparing two builds, in turns: the frames alone take a few seconds a game.
int MeasureFrames(int games) {
  if (games < 1) throw std::invalid_argument("the count of games must be at least 1");
  UseNoDisplay();
  std::map<std::string, std::vector<double>> runs;
  for (int game = 0; game < games; ++game) RunChild({"game", Scripts() + "frames.lua", Since()}, runs);
  return PrintFigures(Medians(runs), Rows::Read) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int64_t ReadSince(const std::string& text) { return std::stoll(text); }

}  // namespace
}  // namespace zambro::bench

int main(int argc, char** argv) try {
  using namespace zambro::bench;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty()) return MeasureAll();
  if (arguments[0] == "frames" && arguments.size() <= 2)
    return MeasureFrames(arguments.size() == 2 ? std::stoi(arguments[1]) : 1);
  if (arguments[0] == "bare-window" && arguments.size() == 2) {
    ShowFirstFrame();
    Report("bare_cpu", ThreadCpuSeconds());
    Report("bare_wall", static_cast<double>(SteadyNanoseconds() - ReadSince(arguments[1])) / 1e9);
    Report("bare_peak", static_cast<double>(PeakResidentBytes()));
    return EXIT_SUCCESS;
  }
  if (arguments[0] == "game" && (arguments.size() == 3 || arguments.size() == 4)) {
    PlayGame({.script = arguments[1],
              .content = zambro::folders::Program() + "/content",
              .inWindow = arguments.size() == 4 && arguments[3] == "window",
              .since = ReadSince(arguments[2])});
    return EXIT_SUCCESS;
  }
  if (arguments[0] == "names" && arguments.size() <= 2) {
    if (arguments.size() == 1) {
      MeasureNameIndex();
    } else {
      IndexNames(std::stoi(arguments[1]));
    }
    return EXIT_SUCCESS;
  }
  std::cerr << "usage: zambro-bench [frames [RUNS] | game SCRIPT SINCE [window] | bare-window SINCE | names "
               "[COUNT]]\n";
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "zambro-bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
