// The composite formatter's patterns for dates and lengths of time. Names are English.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/date_time.h"

namespace zambro::text {

// Runs of y, M, d, H, h, m, s, f and t stand for fields; other characters, and quoted or escaped ones, for
// themselves. A single letter names a standard picture. The default is "MM/dd/yyyy HH:mm:ss".
void AppendDate(std::string& out, DateTime date, std::string_view pattern);

// Runs of d, h, m, s and f. The default is "[-][d.]hh:mm:ss[.fffffff]".
void AppendTimeSpan(std::string& out, TimeSpan span, std::string_view pattern);

}  // namespace zambro::text
