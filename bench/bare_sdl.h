// The baselines that use SDL alone: a window to its first frame, and a loop that submits a recorded draw
// list.
#pragma once

#include <memory>

#include "platform/base/math.h"

struct SDL_Window;

namespace zambro {

class DrawList;

namespace bench {

// Starts SDL's video, as the game's window does. The offscreen driver needs no display.
void StartVideo();

// A window of that size, drawn through OpenGL and hidden, as the game's window is until it shows.
SDL_Window* MakeWindow(glm::ivec2 size);

// A window of the screen's size, cleared and presented once, with its events read.
void ShowFirstFrame();

// Submits what a draw list holds, prepared once, each frame: the least a program could do to show it.
class BareLoop {
 public:
  explicit BareLoop(const DrawList& list);
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;
  ~BareLoop();

  // The median CPU time of the main thread per frame.
  double SecondsPerFrame(int frames);

 private:
  struct Parts;
  std::unique_ptr<Parts> mParts;
};

}  // namespace bench
}  // namespace zambro
