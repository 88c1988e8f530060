// Catches a broken script or data file at build time, with its line, rather than in the running game.
#pragma once

#include <string_view>

#include "pack/origin.h"

namespace zambro::pack {

// Knows ".lua", ".json" and ".xml", and lets every other extension pass.
void CheckSyntax(const SourceText& source, std::string_view extension);

}  // namespace zambro::pack
