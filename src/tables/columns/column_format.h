// The blocks of script memory that a column store is made of.
//
// Scripts can hand any value to the functions that read these, so a block is only ever reached through the
// `From` of its kind, which checks its mark and that its size is the one its header gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct lua_State;

namespace zambro::columns {

enum class DataType : uint8_t {
  None,
  Int1,
  Int2,
  Int4,
  Single,
  Table,
  Field,
  String,
  ArrayInt,
  ArrayFloat,
  ArrayString
};

constexpr bool IsInteger(DataType type) { return type >= DataType::Int1 && type <= DataType::Int4; }
constexpr bool IsNumber(DataType type) { return IsInteger(type) || type == DataType::Single; }

// The narrowest code that holds them all.
DataType TypeFor(std::span<const int32_t> numbers, bool isFloat);

// Numbers of one width, side by side. A float travels as its bit pattern.
class PackedNumbers {
 public:
  PackedNumbers(std::byte* data, DataType type) : mData(data), mType(type) {}

  static size_t Width(DataType type);

  int32_t Get(size_t position) const;
  uint32_t GetUnsigned(size_t position) const;
  void Set(size_t position, int32_t value) const;
  // Nil for a code that is no number.
  void Push(lua_State* L, size_t position) const;

 private:
  std::byte* mData;
  DataType mType;
};

// Followed by its row numbers, when it is sparse, and then by its values. The texts and arrays of a sparse
// column are in its environment table instead.
struct MBColumn {
  static constexpr uint16_t kMark = 0xC01A;

  static MBColumn& New(lua_State* L, DataType index, DataType value, int32_t count);
  static MBColumn* From(lua_State* L, int slot);

  bool IsSparse() const { return index != DataType::None; }
  PackedNumbers Rows();
  PackedNumbers Values();
  // Where the row's value is, if it has one.
  std::optional<size_t> PositionOf(int32_t row);

  DataType index;  // The width of the row numbers.
  DataType value;
  uint16_t mark;
  int32_t count;
};

// Tells the three kinds below from the handles of host objects.
inline constexpr int32_t kNoHostObject = -1;

// A row. Its metatable is its table's columns table.
struct MBLuaLine {
  static void New(lua_State* L, int32_t row);
  static MBLuaLine* From(lua_State* L, int slot);

  int32_t udata;
  int32_t index;
};

// Followed by its elements.
struct MBArray {
  static MBArray& New(lua_State* L, DataType type, int32_t count);
  static MBArray* From(lua_State* L, int slot);

  PackedNumbers Elements();

  int32_t udata;
  DataType type;
  int32_t count;
};

// One row of a group of same-named fields. Its environment is a table that scripts never see, which keeps
// the columns table and the header alive.
struct MBArrayMulti {
  static constexpr int kColumnsEntry = 1;
  static constexpr int kHeaderEntry = 2;

  static void New(lua_State* L, int32_t row, MBColumn& header);
  static MBArrayMulti* From(lua_State* L, int slot);

  int32_t udata;
  int32_t index;
  MBColumn* column;  // The header: the members' positions in the columns table.
};

}  // namespace zambro::columns
