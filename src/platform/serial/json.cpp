/*
 * Parses JSON text through a callback that keeps each value and throws once nesting passes the
 * limit.
 */
#include "platform/serial/json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zambro {

Json ParseJson(std::string_view text, int maxDepth) {
  return Json::parse(text, [maxDepth](int depth, Json::parse_event_t, Json&) {
    if (depth > maxDepth) throw std::runtime_error("the JSON is nested too deeply");
    return true;
  });
}

}  // namespace zambro
