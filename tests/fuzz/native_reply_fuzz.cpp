// A reply from the Android activity, delivered to the bridge on the running game as the activity sends it,
// and handled in the next frame.

#include <stdexcept>

#include "core/app/game.h"
#include "core/app/scene_load.h"
#include "core/zq/gameware.h"
#include "desktop/analytics_stand_in.h"
#include "fuzz/fuzz_support.h"
#include "platform/device/clock.h"
#include "platform/main_loop.h"
#include "services/gm_link/tcp_client.h"
#include "services/native/plugin_bridge.h"

namespace zambro {
namespace {

constexpr int kPatienceFrames = 3600;

void Boot() {
  fuzz::Scratch();
  clocks::UseSteppedSource();
  AnalyticsStandIn::Install();
  GM_TOOL::TcpClient::defaultIP.clear();
  game::Start(GameApp::GameChoose::Develop);
  for (int frame = 0; !SceneLoad::mScene0 || SceneLoad::mIsLoadScene; ++frame) {
    if (frame == kPatienceFrames) throw std::runtime_error("the first scene never loaded");
    main_loop::Step();
  }
}

}  // namespace
}  // namespace zambro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  static const bool booted = (Boot(), true);
  (void)booted;
  zq_gameware::SendMessage("iap_apple", iap::method_name, fuzz::Bytes(data, size));
  main_loop::Step();
  return 0;
}
