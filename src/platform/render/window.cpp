#include "platform/render/window.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/graphics_device.h"
#include "platform/render/screen.h"

namespace zambro::window {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestSide = 120;

SDL_Window* gWindow = nullptr;
GraphicsDevice* gDevice = nullptr;  // Owned; a static destructor would run after the driver has gone.
bool gIsOnDisplay = false;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

// Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides the choice.
bool StartDisplayDriver() {
  const bool hasX11 = IsSet("DISPLAY");
  const bool hasWayland = IsSet("WAYLAND_DISPLAY");
  if (!hasX11 && !hasWayland && !IsSet("SDL_VIDEODRIVER")) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

glm::ivec2 SizeThatFits() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen::Size();
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop;
  return screen::FitInto(glm::min(room, screen::Size())).Size();
}

// The video driver is running, and is stopped again when this fails.
void Create(const std::string& title, glm::ivec2 size, uint32_t flags) {
  gWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (gWindow == nullptr) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("cannot make an OpenGL window: {}", reason));
  }
  try {
    gDevice = new GraphicsDevice(gWindow);
  } catch (const std::exception&) {
    Close();
    throw;
  }
}

}  // namespace

void Open(const std::string& title) {
  Close();
  if (!StartDisplayDriver()) throw std::runtime_error("there is no display to open a window on");
  Create(title, SizeThatFits(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  gIsOnDisplay = true;
  SDL_SetWindowMinimumSize(gWindow, kSmallestSide, kSmallestSide);
  SDL_ShowWindow(gWindow);
}

bool IsOpen() { return gIsOnDisplay; }

bool IsVisible() {
  return IsOpen() && (SDL_GetWindowFlags(gWindow) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

glm::ivec2 Size() {
  glm::ivec2 size(screen::Size());
  if (IsOpen()) SDL_GetWindowSize(gWindow, &size.x, &size.y);
  return size;
}

Vec2 ToScreen(Vec2 windowPoint) {
  const Rect picture = screen::FitInto(Size());
  const Vec2 fromBottom(windowPoint.x, static_cast<float>(Size().y) - windowPoint.y);
  return (fromBottom - picture.Min()) / picture.Size() * screen::Size();
}

GraphicsDevice& Device() {
  if (gDevice == nullptr) {
    // Nobody reads events in a headless run, so a signal must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isStarted)
      throw std::runtime_error(fmt::format("cannot draw without a display: {}", SDL_GetError()));
    Create("", glm::ivec2(1), 0);
  }
  return *gDevice;
}

void Close() {
  if (gWindow == nullptr) return;
  delete std::exchange(gDevice, nullptr);
  SDL_DestroyWindow(std::exchange(gWindow, nullptr));
  gIsOnDisplay = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace zambro::window

#ifdef __SANITIZE_ADDRESS__

// What the graphics drivers keep in their globals would count as leaked once they were unloaded, so under the
// leak checker they stay. Nothing of theirs needs suppressing then.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

// SDL leaves one block of its desktop-bus connection behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

#endif
