// The JSON type, declared only. A file that works with its values includes <nlohmann/json.hpp> itself.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zambro {

// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

// Throws for what is not JSON, and for containers more than `maxDepth` levels below the outermost one:
// copying a value that deep could overflow the stack.
Json ParseJson(std::string_view text, int maxDepth);

}  // namespace zambro
