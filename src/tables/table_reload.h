// The state of table loading, and the reload that the developer link asks for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zambro {

struct Line;

// Who reads a table, by the letters in its "use" cell of the master list.
constexpr bool IsHostTable(std::string_view use) { return use.find_first_of("cx") != std::string_view::npos; }
constexpr bool IsScriptTable(std::string_view use) {
  return use.find_first_of("ux") != std::string_view::npos;
}

class MBLoader {
 public:
  // The start-up load has been started.
  static inline bool mIsForceDoLoaded = false;
  // It has finished: from now on rows are merged, never replaced.
  static inline bool mIsForceDoReload = false;

  // Tells the game that its tables can be read.
  static void AfterFileInit();

  // Reads all host tables again, at once. Known rows take the new values, new ones are added and none is
  // removed. Refused with an error line while the start-up load runs.
  static void LoadAll();

  // The table that a line of the master list names, if the host reads it.
  static std::optional<std::string> GetTableFile(const Line& ByLine, int fieldUse, int fieldFile);
};

}  // namespace zambro
