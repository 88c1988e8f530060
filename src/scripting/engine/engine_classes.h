// The engine's own classes, which scripts find under `Engine`. docs/scripting.md lists their members.
#pragma once

#include <string_view>

namespace zambro {

// The game's modules add members to these two.
inline constexpr std::string_view kObjectClassName = "Engine.Object";
inline constexpr std::string_view kGameObjectClassName = "Engine.GameObject";

// Object, GameObject, Component and Transform.
void RegisterSceneClasses();
// Time, Screen, Application and PlayerPrefs.
void RegisterDeviceClasses();

}  // namespace zambro
