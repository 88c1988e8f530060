// The whole game, as a program starts and ends it. There is one in a process.
#pragma once

#include "core/app/game_app.h"

namespace zambro::game {

// The classes and sorting layers that content may name. Start does this too.
void RegisterTypes();

// Starts the engine and creates the first scene, which holds the application's component.
void Start(GameApp::GameChoose mode);
void Shutdown();

}  // namespace zambro::game
