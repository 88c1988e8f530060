#include "game_run.h"

#include <stdexcept>

#include "bench_calls.h"
#include "core/app/game.h"
#include "core/app/scene_load.h"
#include "desktop/analytics_stand_in.h"
#include "desktop/console_log.h"
#include "desktop/options.h"
#include "platform/base/scope_exit.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/main_loop.h"
#include "support/scenario/scenario.h"
#include "support/temp_dir.h"

namespace zambro::bench {
namespace {

constexpr uint32_t kSeed = 11;

// The script state is whole once the first scene has loaded; the scenario then goes on from there at once.
void AwaitFirstScene() {
  while (!SceneLoad::mScene0 || SceneLoad::mIsLoadScene) {
    if (const std::optional<std::string> failure = GameApp::BootFailure()) throw std::runtime_error(*failure);
    main_loop::Step();
  }
}

}  // namespace

void PlayGame(const GameRun& run) {
  const test::TempDir scratch;
  Options options;
  options.content = run.content;
  options.data = scratch / "data";
  options.seed = kSeed;
  files::MakeFolders(options.data);
  if (!run.inWindow) clocks::UseSteppedSource();
  options.Apply();
  AnalyticsStandIn::Install();

  const ConsoleLog log(false);
  test::Scenario scenario;
  if (run.inWindow) main_loop::OpenWindow("Zambro");
  game::Start(options.mode);
  const ScopeExit shutdown(game::Shutdown);
  AwaitFirstScene();
  RegisterBenchCalls(run.since, !run.inWindow);
  scenario.Run(run.script);
}

}  // namespace zambro::bench
