// The JSON type, declared only. A file that works with its values includes <nlohmann/json.hpp> itself.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zambro {

// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

}  // namespace zambro
