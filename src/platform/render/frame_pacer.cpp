#include "platform/render/frame_pacer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "platform/render/gl_function.h"

namespace zambro {
namespace {

// Far longer than any frame takes. A driver that takes longer has stopped, and the game would freeze with it.
constexpr GLuint64 kLongestWait = 1'000'000'000;

}  // namespace

struct FramePacer::Calls {
  PFNGLFENCESYNCPROC fence = nullptr;
  PFNGLCLIENTWAITSYNCPROC wait = nullptr;
  PFNGLDELETESYNCPROC forget = nullptr;
  decltype(&glFlush) flush = nullptr;
  decltype(&glFinish) finish = nullptr;

  // Without fences a frame is waited for whole, which costs the overlap with the next but keeps the bound.
  bool HasFences() const { return fence != nullptr && wait != nullptr && forget != nullptr; }
};

FramePacer::FramePacer() = default;
FramePacer::~FramePacer() = default;

void FramePacer::Presented() {
  if (!mCalls) {
    auto calls = std::make_unique<Calls>();
    if (SDL_GL_ExtensionSupported("GL_ARB_sync") == SDL_TRUE) {
      calls->fence = GlFunction<PFNGLFENCESYNCPROC>("glFenceSync");
      calls->wait = GlFunction<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync");
      calls->forget = GlFunction<PFNGLDELETESYNCPROC>("glDeleteSync");
    }
    calls->flush = GlFunction<decltype(&glFlush)>("glFlush");
    calls->finish = GlFunction<decltype(&glFinish)>("glFinish");
    mCalls = std::move(calls);
  }
  const Calls& calls = *mCalls;
  if (!calls.HasFences()) {
    if (calls.finish != nullptr) calls.finish();
    return;
  }
  GLsync frame = calls.fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Hands this frame over, so that the driver draws it while the next is built.
  if (calls.flush != nullptr) calls.flush();
  if (mFrameBefore != nullptr) {
    const auto before = static_cast<GLsync>(mFrameBefore);
    calls.wait(before, 0, kLongestWait);
    calls.forget(before);
  }
  mFrameBefore = frame;
}

}  // namespace zambro
