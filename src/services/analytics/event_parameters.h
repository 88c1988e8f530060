// Reads the parameters of an analytics event from the text of a JSON object.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "services/analytics/analytics_client.h"

namespace zambro {

// Each member gives a text: a string's content, a number or literal as it was written, and an empty one for
// an object or array. Nothing unless the text is an object; text that is not JSON at all is also logged.
std::optional<std::vector<AnalyticsEvent::Parameter>> ParseEventParameters(std::string_view json);

}  // namespace zambro
