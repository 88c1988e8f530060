/*
 * Sets up options and a scratch data folder, starts the game and runs the script as a scenario,
 * adding the bench's calls once the first scene is there.
 */
#include "game_run.h"

#include "bench_calls.h"
#include "core/app/game.h"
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
  // Declared last, so it shuts the game down before the scenario, log and scratch folder go, also
  // when the script throws.
  const ScopeExit shutdown(game::Shutdown);
  // The script state is whole once the first scene has loaded.
  scenario.Run(run.script, [&run] { RegisterBenchCalls(run.since, !run.inWindow); });
}

}  // namespace zambro::bench
