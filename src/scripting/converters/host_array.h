// An array that stays in the host. Scripts read its "Length", and its elements from index 0:
//
//   return Put(std::make_shared<HostArray>(response.body));
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

#include "scripting/variant.h"

namespace zambro {

class HostArray {
 public:
  explicit HostArray(std::string bytes) : mItems(std::move(bytes)) {}
  explicit HostArray(VariantList items) : mItems(std::move(items)) {}

  size_t Length() const;
  // A byte is a number from 0 to 255.
  Variant At(size_t index) const;
  // Null unless it is an array of bytes.
  const std::string* Bytes() const { return std::get_if<std::string>(&mItems); }

 private:
  std::variant<std::string, VariantList> mItems;
};

}  // namespace zambro
