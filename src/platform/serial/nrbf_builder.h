// Puts an MS-NRBF graph together from its leaves up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serial/nrbf.h"
#include "platform/text/date_time.h"

namespace zambro::nrbf {

// A value with the type that a member holding it is declared as.
struct Typed {
  Type type;
  Value value;
};

using Members = std::vector<std::pair<std::string_view, Typed>>;

class Builder {
 public:
  // Classes and enums are named as parts of `library`.
  explicit Builder(std::string_view library) : mLibrary(library) {}

  static Typed Bool(bool value);
  static Typed Byte(uint8_t value);
  static Typed Int32(int32_t value);
  static Typed Date(DateTime value);
  Typed Text(std::string_view text);

  Typed Enum(std::string_view className, Typed number);
  Typed Record(std::string_view className, const Members& members);
  Typed NoRecord(std::string_view className) const { return {ClassType(className), Null{}}; }
  // Declares an enum, or NoRecord of its class, as one that may be absent.
  static Typed Optional(const Typed& value);

  // The cells stand row by row.
  Typed Grid(int32_t rows, int32_t columns, std::span<const int32_t> cells);
  Typed List(std::string_view itemClass, const std::vector<Typed>& items);
  Typed Map(std::string_view valueClass, const std::vector<std::pair<int32_t, Typed>>& entries);

  std::string Write(const Typed& root);

 private:
  enum class Placement { Apart, InOwner };

  Type ClassType(std::string_view className) const;
  Reference Add(Object object, Placement placement = Placement::Apart);
  Typed AddInstance(const Type& type, const Members& members, Placement placement = Placement::Apart);
  Typed AddArray(const Type& itemType, const std::vector<Typed>& items);

  std::string mLibrary;
  Graph mGraph;
};

}  // namespace zambro::nrbf
