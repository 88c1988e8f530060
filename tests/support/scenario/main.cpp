// zambro-scenario: the game without a window, driven by a Lua script. See docs/testing.md.

#include <cstdlib>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "core/app/game.h"
#include "desktop/analytics_stand_in.h"
#include "desktop/console_log.h"
#include "desktop/options.h"
#include "platform/base/scope_exit.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/language.h"
#include "platform/device/system.h"
#include "services/gm_link/tcp_client.h"
#include "support/scenario/scenario.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

// Without a `link` the game dials no link server, so that no run reaches a developer's or another run's.
void Play(const std::string& script, Options options, const std::string& link) {
  // The data folder lies one level down, so that a script's "../" stays in the scratch space too.
  std::optional<TempDir> scratch;
  if (options.data.empty()) {
    options.data = scratch.emplace() / "data";
    files::MakeFolders(options.data);
  }
  clocks::UseSteppedSource();
  options.Apply();
  AnalyticsStandIn::Install();
  GM_TOOL::TcpClient::defaultIP = link;

  const ConsoleLog log(options.log);
  Scenario scenario;
  game::Start(options.mode);
  const ScopeExit shutdown(game::Shutdown);
  scenario.Run(script);
}

}  // namespace
}  // namespace zambro::test

int main(int argc, char** argv) try {
  CLI::App commandLine("Plays a scripted scenario in the game, without a window", "zambro-scenario");
  std::string script;
  commandLine.add_option("SCRIPT", script, "The scenario")->required()->check(CLI::ExistingFile);
  zambro::Options options;
  options.AddTo(commandLine);
  commandLine.get_option("--data")->description(
      "Where saves are kept (default: a scratch folder, removed at the end)");
  std::string link;
  commandLine
      .add_option(
          "--link", link,
          "Streams the game's log to the link server at that address unless the data folder names one, "
          "as the game does by itself (default: none)")
      ->type_name("IPV4");
  std::string locale;
  commandLine
      .add_option("--locale", locale,
                  "The language of the device, as a locale such as zh_CN names it (default: English)")
      ->type_name("NAME");
  CLI11_PARSE(commandLine, argc, argv);
  // What a phone set to that language would tell the game.
  if (!locale.empty()) zambro::device::GetProfile().language = zambro::LanguageOfLocale(locale);
  zambro::test::Play(script, options, link);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "zambro-scenario: " << error.what() << '\n';
  return EXIT_FAILURE;
}
