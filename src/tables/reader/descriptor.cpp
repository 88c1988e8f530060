/*
 * Turns a descriptor's JSON into a RawConfig. TryParse does the reading and Parse adds the demand
 * that there is something to read. Members that are absent or null keep their defaults, while
 * those of the wrong type throw, so a caller needs a handler around either one.
 */
#include "tables/reader/descriptor.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/serial/json.h"
#include "platform/text/strings.h"

namespace zambro {
namespace {

// Treats a null member like an absent one, so callers have a single case to test.
const Json* FindMember(const Json& object, const char* name) {
  const auto member = object.find(name);
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
  if (const Json* member = FindMember(object, name)) member->get_to(value);
}

void ReadInteger(const Json& object, const char* name, int32_t& value) {
  const Json* member = FindMember(object, name);
  if (member == nullptr) return;
  // Checked by hand because the JSON library would convert silently: 1.5 would become 1, and
  // 3000000000 does not fit an int32_t.
  if (!member->is_number_integer() || !std::in_range<int32_t>(member->get<int64_t>())) {
    throw std::runtime_error(std::string("the descriptor's \"") + name + "\" is not an integer");
  }
  member->get_to(value);
}

RawField ReadField(const Json& object, RawConfig::Members members) {
  // The name is the one required member: at() throws when it is absent.
  RawField field{.name = object.at("name").get<std::string>()};
  if (members == RawConfig::Members::All) {
    ReadMember(object, "type", field.type);
    ReadInteger(object, "index", field.index);
    ReadMember(object, "ignore", field.ignore);
  }
  return field;
}

}  // namespace

std::optional<RawConfig> RawConfig::TryParse(std::string_view json, Members members) {
  // A text of nothing but blanks must be caught here, since the JSON parser throws for it.
  if (text::Trim(json).empty()) return std::nullopt;
  const Json root = Json::parse(json);
  if (root.is_null()) return std::nullopt;
  if (!root.is_object()) throw std::runtime_error("the descriptor is not an object");

  RawConfig config;
  if (const Json* list = FindMember(root, "fields")) {
    // Set before the loop, so that an empty list counts as present and Fields() does not throw for
    // it.
    config.fields.emplace();
    // get_ref throws when the member is not an array.
    for (const Json& field : list->get_ref<const Json::array_t&>()) {
      config.fields->push_back(ReadField(field, members));
    }
  }
  if (const Json* list = FindMember(root, "files")) config.files = list->get<std::vector<std::string>>();
  if (members == Members::All) ReadInteger(root, "ignoreTitle", config.ignoreTitle);
  return config;
}

RawConfig RawConfig::Parse(std::string_view json, Members members) {
  std::optional<RawConfig> config = TryParse(json, members);
  if (!config) throw std::runtime_error("the descriptor is missing or empty");
  return std::move(*config);
}

const std::vector<RawField>& RawConfig::Fields() const {
  if (!fields) throw std::runtime_error("the descriptor has no \"fields\"");
  return *fields;
}

const std::vector<std::string>& RawConfig::Files() const {
  if (!files) throw std::runtime_error("the descriptor has no \"files\"");
  return *files;
}

}  // namespace zambro
