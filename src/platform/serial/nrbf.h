// Object graphs in the MS-NRBF stream format. A graph is inert data: reading a stream makes no object of the
// game and runs nothing that the stream names.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zambro::nrbf {

// For a stream that breaks the format, and for a graph that lacks the shape its reader asks for.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The values of both enumerations are the format's.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte,
  Char,
  Decimal = 5,
  Double,
  Int16,
  Int32,
  Int64,
  SByte,
  Single,
  TimeSpan,
  DateTime,
  UInt16,
  UInt32,
  UInt64,
};

enum class TypeKind : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

// The declared type of a member or of an array's items.
struct Type {
  TypeKind kind = TypeKind::Object;
  // For Primitive and PrimitiveArray.
  PrimitiveType primitive = PrimitiveType::Int32;
  // For SystemClass and Class; only the latter has a library.
  std::string name;
  std::string library;

  bool operator==(const Type&) const = default;
};

struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  // As stored: little-endian for a number, the UTF-8 of a character, the digits of a decimal.
  std::string bytes;
};

struct Null {};

struct Reference {
  int32_t id = 0;
};

using Value = std::variant<Null, Primitive, Reference>;

struct Member {
  std::string name;
  Type type;

  bool operator==(const Member&) const = default;
};

struct Class {
  Type type;
  std::vector<Member> members;

  bool operator==(const Class&) const = default;
};

struct Instance {
  std::shared_ptr<const Class> ofClass;
  // One for each member.
  std::vector<Value> values;
};

struct Array {
  Type itemType;
  // One for each dimension. The last index runs fastest through the items.
  std::vector<int32_t> lengths;
  std::vector<Value> items;
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
  int32_t rootId = 0;
  // Values that stand inside their owner, such as enums, have negative ids.
  std::map<int32_t, Object> objects;
};

// Takes exactly one stream, with its records in any legal order. Every reference of the result resolves, and
// its size is bounded by the stream's. Throws Error, also for remote calls and for classes without member
// types, which cannot be read without the class itself.
Graph Read(std::string_view stream);

// Writes what the root reaches.
std::string Write(const Graph& graph);

}  // namespace zambro::nrbf
