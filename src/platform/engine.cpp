/*
 * Fixes the order in which the subsystems start, run within a frame and end. RunFrame readies the
 * clock, the routines and the input, then sends the game's work through RunPhase one phase at a
 * time. The quit flag is only stored here: the program's loop has to read it and call Shutdown
 * itself.
 */
#include "platform/engine.h"

#include "platform/assets/asset.h"
#include "platform/audio/audio_device.h"
#include "platform/base/background.h"
#include "platform/components.h"
#include "platform/device/clock.h"
#include "platform/device/system.h"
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

bool gIsQuitRequested = false;

// A component made in one phase has its first-frame call before anything of the next reaches it.
void RunPhase(void (*phase)()) {
  Lifecycle::RunFirstFrames();
  phase();
}

}  // namespace

void Start() {
  device::TuneHeap();
  gIsQuitRequested = false;
  RegisterPlatformComponents();
  background::Start();
}

void RunFrame() {
  clocks::BeginFrame();
  routines::BeginFrame();
  input::BeginFrame();

  // Runs once for each fixed step the clock hands out, so a frame may have none or several.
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
  // Follows the phases that change or destroy things, so that the drawing after it shows their
  // result.
  RunPhase(Panel::RebuildAll);
  RunPhase(drawing::DrawFrame);

  RunPhase(routines::ResumeAtEndOfFrame);
  // The routines just resumed may have marked more objects, which would otherwise last into the
  // next frame.
  Lifecycle::DestroyPending();
}

void RequestQuit() { gIsQuitRequested = true; }

bool IsQuitRequested() { return gIsQuitRequested; }

void Shutdown() {
  // Before anything that its work reads can go.
  background::Stop();
  // Components hear of the quit while the whole scene still stands.
  Lifecycle::AnnounceQuit();
  Lifecycle::DestroyEverything();
  widgets::Reset();
  input::Reset();
  drawing::Shutdown();
  tween::Reset();
  // Has to follow the destruction of the scene, which until then holds its assets in use.
  assets::SweepUnused();
  audio::CloseDevice();
}

}  // namespace zambro::engine
