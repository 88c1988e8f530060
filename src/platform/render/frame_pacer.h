// Keeps the driver at most one frame behind the program.
#pragma once

#include <memory>
#include <string_view>

namespace zambro {

// A window's swap waits for the driver where it has to. A picture off the screen has no swap, and a software
// driver would then queue frame after frame, each with the memory of its drawing, and show what the player
// did as many frames late. So each presented frame waits until the driver has drawn the one before it, which
// still lets the program build a frame while the driver draws the last.
class FramePacer {
 public:
  FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;
  // The context's end frees what it still holds.
  ~FramePacer();

  // With the OpenGL context of the frame current, once the frame is presented.
  void Presented();

 private:
  struct Calls;

  // Those of the current context.
  static std::unique_ptr<const Calls> FindCalls();

  std::unique_ptr<const Calls> mCalls;
  // The driver's fence at the end of the frame before.
  void* mFrameBefore = nullptr;
  // A slow or failed wait is told of once.
  bool mHasToldOfWait = false;
};

// Whether a context whose GL_VERSION reads `version` has fences without the extension: from OpenGL 3.2 and
// OpenGL ES 3 on.
bool HasCoreFences(std::string_view version);

}  // namespace zambro
