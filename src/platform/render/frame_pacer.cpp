#include "platform/render/frame_pacer.h"

#include <charconv>
#include <utility>

#include <SDL.h>
#include <SDL_opengl.h>

#include "platform/base/log.h"
#include "platform/render/gl_function.h"

namespace zambro {
namespace {

// Far longer than any frame takes. A driver that takes longer has stopped, and the game would freeze with it.
constexpr GLuint64 kLongestWaitNanoseconds = 1'000'000'000;

// The first versions whose fences need no extension.
constexpr std::pair kFirstDesktopWithFences{3, 2};
constexpr int kFirstEmbeddedWithFences = 3;

}  // namespace

bool HasCoreFences(std::string_view version) {
  constexpr std::string_view kEmbedded = "OpenGL ES ";
  const bool isEmbedded = version.starts_with(kEmbedded);
  if (isEmbedded) version.remove_prefix(kEmbedded.size());
  const char* const end = version.data() + version.size();
  int major = 0;
  int minor = 0;
  const auto [afterMajor, error] = std::from_chars(version.data(), end, major);
  if (error != std::errc{}) return false;
  if (afterMajor != end && *afterMajor == '.') std::from_chars(afterMajor + 1, end, minor);
  if (isEmbedded) return major >= kFirstEmbeddedWithFences;
  return std::pair(major, minor) >= kFirstDesktopWithFences;
}

struct FramePacer::Calls {
  PFNGLFENCESYNCPROC fence = nullptr;
  PFNGLCLIENTWAITSYNCPROC wait = nullptr;
  PFNGLDELETESYNCPROC forget = nullptr;
  decltype(&glFlush) flush = nullptr;
  decltype(&glFinish) finish = nullptr;

  // Without fences a frame is waited for whole, which costs the overlap with the next but keeps the bound.
  // In a window that costs little: the swap has mostly waited for the driver already, and only drivers
  // older than fences lack them.
  bool HasFences() const { return fence != nullptr && wait != nullptr && forget != nullptr; }
};

FramePacer::FramePacer() = default;
FramePacer::~FramePacer() = default;

void FramePacer::Presented() {
  if (!mCalls) mCalls = FindCalls();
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
    // A fence that no flush has handed to the driver is never signalled: the flag flushes where needed.
    const GLenum waited = calls.wait(before, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNanoseconds);
    calls.forget(before);
    if (waited == GL_TIMEOUT_EXPIRED && !std::exchange(mHasToldOfWait, true)) {
      engine_log::Warning("the driver is slow to draw: a frame was still not drawn after the longest wait");
    } else if (waited == GL_WAIT_FAILED && !std::exchange(mHasToldOfWait, true)) {
      engine_log::Warning("waiting for the driver to draw a frame failed");
    }
  }
  mFrameBefore = frame;
}

std::unique_ptr<const FramePacer::Calls> FramePacer::FindCalls() {
  auto calls = std::make_unique<Calls>();
  const auto describe = GlFunction<decltype(&glGetString)>("glGetString");
  const auto* version = describe != nullptr ? describe(GL_VERSION) : nullptr;
  // Where fences are core a driver need not list the extension.
  const bool hasCoreFences = version != nullptr && HasCoreFences(reinterpret_cast<const char*>(version));
  if (hasCoreFences || SDL_GL_ExtensionSupported("GL_ARB_sync") == SDL_TRUE) {
    calls->fence = GlFunction<PFNGLFENCESYNCPROC>("glFenceSync");
    calls->wait = GlFunction<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync");
    calls->forget = GlFunction<PFNGLDELETESYNCPROC>("glDeleteSync");
  }
  calls->flush = GlFunction<decltype(&glFlush)>("glFlush");
  calls->finish = GlFunction<decltype(&glFinish)>("glFinish");
  return calls;
}

}  // namespace zambro
