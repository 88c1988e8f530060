// A table's descriptor: its columns in cell order, and its text files. See docs/tables.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zambro {

// Where tables lie in the package store.
inline constexpr char kTableTextDir[] = "mb/";
inline constexpr char kDescriptorDir[] = "mb/json/";
inline constexpr char kMasterListUri[] = "mb/json/index_list";
// Those of the loose files in the developer's resource folder.
inline constexpr char kTableTextExtension[] = ".txt";
inline constexpr char kDescriptorExtension[] = ".json";

// The host goes by the name alone; the rest is for the scripts' column stores.
struct RawField {
  std::string name;
  std::string type;
  int32_t index = 0;  // From 1, the field's place among those of its name.
  bool ignore = false;
};

struct RawConfig {
  enum class Members { All, NamesAndFiles };

  // Null for an empty text and for JSON null. Throws for malformed JSON and for members of the wrong type.
  static std::optional<RawConfig> TryParse(std::string_view json, Members members = Members::All);
  // Throws where the other gives null.
  static RawConfig Parse(std::string_view json, Members members = Members::All);

  // Both throw when the descriptor lacks the member.
  const std::vector<RawField>& Fields() const;
  const std::vector<std::string>& Files() const;

  std::optional<std::vector<RawField>> fields;
  std::optional<std::vector<std::string>> files;
  int32_t ignoreTitle = 1;  // Only scripts honour it.
};

}  // namespace zambro
