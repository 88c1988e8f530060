/*
 * Keeps each column twice, in cell order and grouped by name, so that a name shared by several
 * columns finds them all.
 */
#include "tables/reader/field_set.h"

#include <stdexcept>

#include "platform/text/format.h"

namespace zambro {

FieldSet::FieldSet(std::span<const RawField> fields) {
  for (const RawField& field : fields) {
    // The size before the push is the column's position: id, v, v puts v at 1 and 2.
    Fields.push_back({field.name, static_cast<int>(Fields.size())});
    NameFields[field.name].push_back(Fields.back());
  }
}

// The result points into NameFields and is valid only while this object keeps its columns.
std::span<const Field> FieldSet::Item(std::string_view name) const {
  if (name.empty()) return {};
  const auto found = NameFields.find(name);
  if (found == NameFields.end()) throw std::out_of_range(Format("the table has no column \"{0}\"", name));
  return found->second;
}

}  // namespace zambro
