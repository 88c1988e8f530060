#include "platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/audio/audio_device.h"
#include "platform/device/clock.h"
#include "platform/device/system.h"
#include "platform/engine.h"
#include "platform/input/window_input.h"
#include "platform/render/graphics_device.h"
#include "platform/render/window.h"
#include "platform/scene/lifecycle.h"

namespace zambro::main_loop {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr int kUsualFrameRate = 60;

int gTargetFrameRate = kUsualFrameRate;
bool gWantsVerticalSync = false;
bool gHasFocus = true;
bool gIsPaused = false;
RealClock::time_point gFrameDue;

// Counted from when the last frame was due, so that short delays even out and a long one is not made up for.
void WaitForNextFrame(int framesPerSecond) {
  const RealClock::duration period = RealClock::duration(std::chrono::seconds(1)) / framesPerSecond;
  gFrameDue = std::max(gFrameDue + period, RealClock::now());
  std::this_thread::sleep_until(gFrameDue);
}

void SetFocus(bool hasFocus) {
  if (std::exchange(gHasFocus, hasFocus) != hasFocus) Lifecycle::AnnounceFocus(hasFocus);
}

void ReadWindowEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) {
      engine::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
    } else {
      input::InjectWindowEvent(event);
    }
  }
}

// Each of these does nothing when the setting is as it was.
void ApplySettings() {
  window::Device().SetVerticalSync(gWantsVerticalSync);
  if (device::SleepTimeout() == device::kNeverSleep && !gIsPaused) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void StepInWindow() {
  ReadWindowEvents();
  const bool isPaused = !window::IsVisible() || (!gHasFocus && !device::RunsInBackground());
  if (std::exchange(gIsPaused, isPaused) != isPaused) Lifecycle::AnnouncePause(isPaused);
  ApplySettings();

  if (!isPaused || device::RunsInBackground()) engine::RunFrame();
  if (gTargetFrameRate > 0) {
    WaitForNextFrame(gTargetFrameRate);
  } else if (isPaused || !gWantsVerticalSync) {
    WaitForNextFrame(kUsualFrameRate);
  }
}

void StepHeadless() {
  if (!PendingWork::Any()) gFrameDue = RealClock::now();
  engine::RunFrame();
  if (PendingWork::Any()) WaitForNextFrame(clocks::kSteppedFramesPerSecond);
}

}  // namespace

void OpenWindow(const std::string& title) {
  window::Open(title);
  audio::OpenDevice();
  gHasFocus = true;
  gIsPaused = false;
}

int TargetFrameRate() { return gTargetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) { gTargetFrameRate = framesPerSecond; }

void SetVerticalSync(bool isOn) { gWantsVerticalSync = isOn; }

void Step() {
  if (window::IsOpen()) {
    StepInWindow();
  } else {
    StepHeadless();
  }
}

}  // namespace zambro::main_loop
