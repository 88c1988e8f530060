/*
 * Turns a type's mangled name into its source spelling.
 */
#include "platform/base/class_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace zambro {

std::string ClassName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; null on failure leaves the mangled name.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace zambro
