// The columns of a table, by position and by name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/strings.h"
#include "tables/reader/descriptor.h"

namespace zambro {

struct Field {
  std::string Name;
  int Index = 0;
};

class FieldSet {
 public:
  FieldSet() = default;
  explicit FieldSet(std::span<const RawField> fields);

  size_t Count() const { return Fields.size(); }
  // All fields of that name, in column order. None for the empty name; throws for a name the table lacks.
  std::span<const Field> Item(std::string_view name) const;

  std::vector<Field> Fields;
  StringMap<std::vector<Field>> NameFields;
};

}  // namespace zambro
