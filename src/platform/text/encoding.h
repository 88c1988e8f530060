// Bytes as text: Base64 and hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zambro::text {

std::string ToBase64(std::string_view bytes);
// White space is skipped. Nothing for any other foreign character, or for wrong padding.
std::optional<std::string> FromBase64(std::string_view base64);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace zambro::text
