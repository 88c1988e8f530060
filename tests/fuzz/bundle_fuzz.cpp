// An asset bundle from a download or a damaged disk: opened, every asset made from it, and closed again.

#include "core/app/game.h"
#include "fuzz/fuzz_support.h"
#include "platform/device/clock.h"
#include "platform/engine.h"
#include "platform/package/asset_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  // Descriptions name the game's classes, and textures need the headless renderer.
  static const bool started = [] {
    fuzz::Scratch();
    clocks::UseSteppedSource();
    game::RegisterTypes();
    engine::Start();
    return true;
  }();
  (void)started;

  const std::string path = fuzz::WriteScratch("input/bundle.bytes", fuzz::Bytes(data, size));
  if (const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(path)) {
    bundle->LoadAllAssets();
    bundle->Unload(true);
  }
  assets::SweepUnused();
  return 0;
}
