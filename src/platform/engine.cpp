#include "platform/engine.h"

#include <cstddef>

#include <malloc.h>

#include "platform/assets/asset.h"
#include "platform/audio/audio_device.h"
#include "platform/components.h"
#include "platform/device/clock.h"
#include "platform/input/input.h"
#include "platform/render/drawing.h"
#include "platform/render/screen_fade.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/lifecycle.h"
#include "platform/tween/tween.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/tools.h"

namespace zambro::engine {
namespace {

// Blocks of this size and more, such as a large texture's pixels or an inflated entry, are mapped apart, so
// that freeing one gives it back to the system at once. Left to itself, the allocator raises that bound to
// the size of each such block that is freed, and keeps the next ones in its heap after they are gone, where
// the small blocks made beside them while a scene loads hold their pages for good. A lower bound would have a
// large table's columns come as fresh pages each time they grow.
constexpr size_t kLeastBlockMappedApart = size_t{4} << 20;

bool gIsQuitRequested = false;

// A component made in one phase has its first-frame call before anything of the next reaches it.
void RunPhase(void (*phase)()) {
  Lifecycle::RunFirstFrames();
  phase();
}

}  // namespace

void Start() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLeastBlockMappedApart);
#endif
  gIsQuitRequested = false;
  RegisterPlatformComponents();
}

void RunFrame() {
  clocks::BeginFrame();
  routines::BeginFrame();
  input::BeginFrame();

  while (clocks::TakeFixedStep()) {
    RunPhase(Lifecycle::RunFixedStep);
    RunPhase(routines::ResumeAfterFixedStep);
  }
  RunPhase(widgets::RunEvents);
  RunPhase(Lifecycle::RunFrame);
  RunPhase(screen_fade::Advance);
  RunPhase(tween::Update);
  RunPhase(routines::ResumeInFrame);
  RunPhase(Lifecycle::RunAnimation);
  RunPhase(Lifecycle::RunLateFrame);
  RunPhase(Lifecycle::DestroyPending);
  RunPhase(Panel::RebuildAll);
  RunPhase(drawing::DrawFrame);

  RunPhase(routines::ResumeAtEndOfFrame);
  Lifecycle::DestroyPending();
}

void RequestQuit() { gIsQuitRequested = true; }

bool IsQuitRequested() { return gIsQuitRequested; }

void Shutdown() {
  Lifecycle::AnnounceQuit();
  Lifecycle::DestroyEverything();
  widgets::Reset();
  input::Reset();
  drawing::Shutdown();
  tween::Reset();
  assets::SweepUnused();
  audio::CloseDevice();
}

}  // namespace zambro::engine
