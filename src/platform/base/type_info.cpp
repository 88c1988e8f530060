/*
 * Creates objects from their run-time type and finds types by name. The registry stores pointers
 * and views only, so a registered TypeInfo must stay alive.
 */
#include "platform/base/type_info.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace zambro {

Object* TypeInfo::CreateAs(const TypeInfo& wanted) const {
  if (factory == nullptr || !IsA(wanted)) {
    throw std::invalid_argument(fmt::format("{} cannot be created as a {}", name, wanted.name));
  }
  return factory();
}

namespace types {
namespace {

std::unordered_map<std::string_view, const TypeInfo*>& Registry() {
  static std::unordered_map<std::string_view, const TypeInfo*> registry;
  return registry;
}

}  // namespace

// A later type of the same name takes over the entry, while the key keeps viewing the first one's
// name.
void Register(const TypeInfo& type) { Registry()[type.name] = &type; }

const TypeInfo* Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace types
}  // namespace zambro
