// How the progress and the scripts' save are read from JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/serial/json.h"

namespace zambro {

// Throws for what is not JSON, or is nested so deeply that copying it could overflow the stack.
Json ParseSaveJson(std::string_view source);

// Nothing when `object` lacks the member or holds null there. A text counts as the integer that it spells,
// and throws when it spells none; a member of any other kind is 0.
std::optional<int32_t> ReadSavedInt(const Json& object, std::string_view key);

}  // namespace zambro
