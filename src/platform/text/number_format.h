// The composite formatter's patterns for numbers. Shown digits are rounded half away from zero.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/format.h"

namespace zambro::text {

void AppendNumber(std::string& out, FormatArg::Integer value, std::string_view pattern);
void AppendNumber(std::string& out, float value, std::string_view pattern);
void AppendNumber(std::string& out, double value, std::string_view pattern);

}  // namespace zambro::text
