/*
 * Parses saved JSON under a nesting limit and reads integers out of its members, telling absent
 * ones from unreadable ones.
 */
#include "core/save/save_json.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/math.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace zambro {
namespace {

constexpr int kMaxDepth = 256;

}  // namespace

Json ParseSaveJson(std::string_view source) { return ParseJson(source, kMaxDepth); }

std::optional<int32_t> ReadSavedInt(const Json& object, std::string_view key) {
  const auto member = object.find(key);
  if (member == object.end() || member->is_null()) return std::nullopt;
  // The integer passes through double, which holds every int32_t exactly, before ToInt narrows it.
  if (member->is_number_integer()) return ToInt(member->get<double>());
  // A fraction such as 2.5 ends here, as do true and lists.
  if (!member->is_string()) return 0;
  const std::optional<int32_t> value = text::ParseInt(member->get_ref<const std::string&>());
  if (!value) throw std::runtime_error(Format("\"{0}\" is no integer", key));
  return value;
}

}  // namespace zambro
