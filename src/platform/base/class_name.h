// The name of a C++ class as its source spells it, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace zambro {

// With its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace zambro
