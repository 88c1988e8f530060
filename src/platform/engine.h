// The engine as a whole: its start, one frame, and its end.
#pragma once

namespace zambro::engine {

void Start();

// The phases of one frame, in the order that docs/architecture.md shows.
void RunFrame();

// Asks the program's loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

// Announces the quit to every component, then destroys the scene and frees what only it held.
void Shutdown();

}  // namespace zambro::engine
