// The system's MD5, for what must match other programs. It is no protection against a forger.
#pragma once

#include <string>
#include <string_view>

namespace zambro::text {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace zambro::text
