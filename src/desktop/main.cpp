// The game as a desktop program. It stands where the phone's application would.

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "core/app/game.h"
#include "desktop/activity_stand_in.h"
#include "desktop/analytics_stand_in.h"
#include "desktop/console_log.h"
#include "desktop/options.h"
#include "desktop/social_stand_in.h"
#include "platform/audio/audio_device.h"
#include "platform/base/scope_exit.h"
#include "platform/device/folders.h"
#include "platform/device/system.h"
#include "platform/engine.h"
#include "platform/main_loop.h"

namespace zambro {
namespace {

void Play(const Options& options) {
  // Declared first so that it is destroyed last, and still prints what the shutdown logs.
  const ConsoleLog log(options.log);
  options.Apply();
  device::GetProfile().language = UserLanguage();
  device::SetAddressOpener(device::OpenInBrowser);
  AnalyticsStandIn::Install();
  ActivityStandIn::Install();
  SocialStandIn::Install();

  main_loop::OpenWindow("Zambro");
  if (!audio::HasDevice()) std::cerr << "zambro: no sound device, so the game plays without sound\n";
  game::Start(options.mode);
  // Set up only once the game has started, so a throw from Start skips it; after that it runs on a
  // quit and on a boot failure alike.
  const ScopeExit shutdown(game::Shutdown);
  while (!engine::IsQuitRequested()) {
    main_loop::Step();
    // Asked after each step, as booting may fail in a later frame than the start. The throw
    // unwinds through the shutdown to main, which prints the text and returns EXIT_FAILURE.
    if (const std::optional<std::string> failure = GameApp::BootFailure()) {
      throw std::runtime_error("cannot start from " + folders::Content() + ": " + *failure);
    }
  }
}

}  // namespace
}  // namespace zambro

int main(int argc, char** argv) try {
  CLI::App commandLine("Zambro, a sliding-brick puzzle", "zambro");
  zambro::Options options;
  options.AddTo(commandLine);
  // Returns from main by itself when parsing stops, as for --help, so Play runs only with options
  // that parsed.
  CLI11_PARSE(commandLine, argc, argv);
  zambro::Play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "zambro: " << error.what() << '\n';
  return EXIT_FAILURE;
}
