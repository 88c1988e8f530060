// How long a sound file plays, read from its headers.
#pragma once

#include <optional>
#include <string_view>

namespace zambro::audio {

// In seconds. Nothing for bytes that are no WAV or Ogg Vorbis file.
std::optional<float> SoundLength(std::string_view file);

}  // namespace zambro::audio
