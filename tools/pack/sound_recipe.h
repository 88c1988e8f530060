// Sound recipes: layers of sox effects, mixed and encoded as Ogg Vorbis. docs/content.md gives the syntax.
#pragma once

#include <string>

#include "pack/origin.h"

namespace zambro::pack {

// The same recipe always gives the same bytes.
std::string RenderSound(const SourceText& recipe);

}  // namespace zambro::pack
