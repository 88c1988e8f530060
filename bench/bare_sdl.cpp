/*
 * Draws with SDL's own renderer, as a baseline to hold the game's drawing against. BareLoop does
 * its preparation in the constructor, where it turns a draw list into SDL textures and flat vertex
 * arrays kept in Parts, so that SecondsPerFrame times only the submitting. ShowFirstFrame takes
 * the same steps of video, window and renderer for a single empty frame. A failure on the way to a
 * window, renderer or texture throws.
 */
#include "bare_sdl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>

#include "measures.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_pacer.h"
#include "platform/render/gl_function.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace zambro::bench {
namespace {

// Call it straight after the SDL call that failed, since SDL_GetError gives the latest error of
// the thread.
void Fail(const std::string& doing) { throw std::runtime_error("cannot " + doing + ": " + SDL_GetError()); }

SDL_Renderer* MakeRenderer(SDL_Window* window) {
  // SDL reads the hint while it creates a renderer, so it has to be set first.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) Fail("make a renderer");
  return renderer;
}

SDL_Color ToBytes(Color color) {
  const auto byte = [](float share) {
    // The clamp keeps the cast within a byte: 1.2 gives 255, and 0.5 gives 127.5, which rounds to
    // 128.
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255.f));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void StartVideo() {
  // Video that already runs is left as it is, so each user of a window can call this first.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("start the video");
}

SDL_Window* MakeWindow(glm::ivec2 size) {
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) Fail("make a window");
  return window;
}

void ShowFirstFrame() {
  StartVideo();
  SDL_Window* window = MakeWindow(screen::Size());
  SDL_Renderer* renderer = MakeRenderer(window);
  SDL_ShowWindow(window);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  // Flushed but not waited for, as the game's first frame is: its device has no frame before to wait for.
  if (const auto flush = GlFunction<decltype(&glFlush)>("glFlush"); flush != nullptr) flush();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
  }
  // The figures are read before the window goes, as the game's are while it plays.
}

struct BareLoop::Parts {
  struct Call {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
  };

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  FramePacer pacer;  // As the game's device paces its frames.
  std::map<const Texture*, SDL_Texture*> textures;
  std::vector<Call> calls;

  // Textures go before their renderer, and the renderer before its window. The null checks serve a
  // BareLoop constructor that threw halfway, when mParts is destroyed with only some of it made.
  ~Parts() {
    for (const auto& [original, copy] : textures) SDL_DestroyTexture(copy);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
  }

  SDL_Texture* CopyOf(const Texture& texture) {
    // The reference is to the map's own slot, which starts as null and is filled below, so calls
    // that share a texture share one copy. The key is an address, good only while the draw list's
    // textures live.
    SDL_Texture*& copy = textures[&texture];
    if (copy != nullptr) return copy;
    copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                             texture.Height());
    if (copy == nullptr) Fail("make a texture");
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // The pitch is one row in bytes, so the pixels must lie row after row without padding.
    SDL_UpdateTexture(copy, nullptr, texture.GetImage().Pixels().data(),
                      static_cast<int>(texture.Width() * sizeof(Pixel)));
    return copy;
  }
};

BareLoop::BareLoop(const DrawList& list) : mParts(std::make_unique<Parts>()) {
  StartVideo();
  mParts->window = MakeWindow(list.Size());
  mParts->renderer = MakeRenderer(mParts->window);

  const auto height = static_cast<float>(list.Size().y);
  for (const DrawList::Call& call : list.Calls()) {
    Parts::Call& copy = mParts->calls.emplace_back();
    if (call.texture) copy.texture = mParts->CopyOf(*call.texture);
    // Indices are resolved here: a call with 6 indices gets 6 vertices, even if they name only 4
    // points. That is why SecondsPerFrame can pass no indices.
    for (const uint32_t index : list.Indices().subspan(call.firstIndex, call.indexCount)) {
      const DrawList::Point& point = list.Points()[index];
      // SDL's y runs down from the top, so both y and v are flipped: at a height of 720, y 700
      // becomes 20.
      copy.vertices.push_back({{point.position.x, height - point.position.y},
                               ToBytes(point.color),
                               {point.uv.x, 1.f - point.uv.y}});
    }
  }
}

BareLoop::~BareLoop() = default;

double BareLoop::SecondsPerFrame(int frames) {
  std::vector<double> times;
  times.reserve(static_cast<size_t>(frames));
  for (int frame = 0; frame < frames; ++frame) {
    // The time covers events, drawing, presenting and pacing. It is CPU time, so sleeping adds
    // next to nothing.
    const double start = ThreadCpuSeconds();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    }
    SDL_SetRenderDrawColor(mParts->renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mParts->renderer);
    for (const Parts::Call& call : mParts->calls) {
      SDL_RenderGeometry(mParts->renderer, call.texture, call.vertices.data(),
                         static_cast<int>(call.vertices.size()), nullptr, 0);
    }
    SDL_RenderPresent(mParts->renderer);
    mParts->pacer.Presented();
    times.push_back(ThreadCpuSeconds() - start);
  }
  return Median(std::move(times));
}

}  // namespace zambro::bench
