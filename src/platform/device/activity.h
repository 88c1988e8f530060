// Calls of the Android activity's methods. The program's host decides who answers them. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zambro::activity {

using Value = std::variant<std::monostate, int32_t, std::string>;
using Arguments = std::vector<Value>;
using Handler = std::function<Value(std::string_view method, const Arguments& arguments)>;

// Replaces the handler and returns the old one. Without one, calls have no effect and no result.
Handler SetHandler(Handler handler);

// What the handler throws reaches the caller.
Value Call(std::string_view method, const Arguments& arguments = {});
// Empty for a result that is no text.
std::string CallForText(std::string_view method, const Arguments& arguments = {});

}  // namespace zambro::activity
