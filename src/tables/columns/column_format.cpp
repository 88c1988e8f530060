/*
 * Stores columns, arrays and handles as Lua userdata, each a header followed by its packed
 * numbers, if it has any. The New functions go through NewBlock, which sizes and zeroes the block,
 * and the From functions go through BlockAt, which accepts a block just when its length agrees
 * with its header. Both take the length from BodyBytes, so a layout change there affects writing
 * and checking together. PackedNumbers is the view through which the numbers are read and written.
 * Lua owns the blocks, so pointers to them last as long as something in Lua still refers to the
 * userdata.
 */
#include "tables/columns/column_format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <ranges>
#include <utility>

#include "platform/lua/stack.h"

namespace zambro::columns {
namespace {

constexpr size_t kIndexAlignment = 4;

// Copying with memcpy reads the number whatever the alignment of its bytes.
template <class T>
T Load(const std::byte* data, size_t position) {
  T value;
  std::memcpy(&value, data + position * sizeof(T), sizeof(T));
  return value;
}

template <class T>
void Store(std::byte* data, size_t position, int32_t value) {
  // Keeps just the low bits, so the type must have been chosen to fit. Row 200 in an int8_t
  // becomes -56, and GetUnsigned reads it back as 200.
  const auto narrow = static_cast<T>(value);
  std::memcpy(data + position * sizeof(T), &narrow, sizeof(T));
}

template <class Header>
std::byte* After(Header* header) {
  return reinterpret_cast<std::byte*>(header + 1);
}

// Row numbers are padded to a multiple of four so that the values after them start aligned: five
// Int2 rows take 10 bytes and are given 12. A dense column has no index type, so its width and
// this size are 0.
size_t IndexBytes(const MBColumn& column) {
  const size_t bytes = PackedNumbers::Width(column.index) * static_cast<size_t>(column.count);
  return (bytes + kIndexAlignment - 1) / kIndexAlignment * kIndexAlignment;
}

// What follows each kind of header.
size_t BodyBytes(const MBColumn& column) {
  // For a column of objects the value width is 0, so just the row numbers follow the header.
  return IndexBytes(column) + PackedNumbers::Width(column.value) * static_cast<size_t>(column.count);
}
size_t BodyBytes(const MBArray& array) {
  return PackedNumbers::Width(array.type) * static_cast<size_t>(array.count);
}
size_t BodyBytes(const MBLuaLine&) { return 0; }
size_t BodyBytes(const MBArrayMulti&) { return 0; }

template <class Header>
Header& NewBlock(lua_State* L, const Header& header) {
  const size_t size = sizeof(Header) + BodyBytes(header);
  // Zeroing matters: Column_Number writes no zeros and relies on untouched cells reading as 0. The
  // new userdata stays on top of the stack for the caller.
  return *new (std::memset(lua_newuserdata(L, size), 0, size)) Header(header);
}

// The userdata in the slot, if it is exactly as long as a header of this kind says.
template <class Header>
Header* BlockAt(lua_State* L, int slot) {
  // Light userdata is turned away here, as it is a bare pointer without a block whose length could
  // be checked.
  if (lua_type(L, slot) != LUA_TUSERDATA) return nullptr;
  const size_t size = lua_objlen(L, slot);
  auto* header = static_cast<Header*>(lua_touserdata(L, slot));
  // The first comparison must come first, because BodyBytes reads the header, and a shorter block
  // doesn't hold a whole one.
  return size >= sizeof(Header) && size == sizeof(Header) + BodyBytes(*header) ? header : nullptr;
}

}  // namespace

// The widest number decides for all: 5 and -129 need Int2. An empty list gives Int1, and floats
// take four bytes whatever their values.
DataType TypeFor(std::span<const int32_t> numbers, bool isFloat) {
  if (isFloat) return DataType::Single;
  if (std::ranges::all_of(numbers, std::in_range<int8_t, int32_t>)) return DataType::Int1;
  return std::ranges::all_of(numbers, std::in_range<int16_t, int32_t>) ? DataType::Int2 : DataType::Int4;
}

size_t PackedNumbers::Width(DataType type) {
  if (type == DataType::Int1) return sizeof(int8_t);
  if (type == DataType::Int2) return sizeof(int16_t);
  return IsNumber(type) ? sizeof(int32_t) : 0;
}

int32_t PackedNumbers::Get(size_t position) const {
  if (mType == DataType::Int1) return Load<int8_t>(mData, position);
  if (mType == DataType::Int2) return Load<int16_t>(mData, position);
  return IsNumber(mType) ? Load<int32_t>(mData, position) : 0;
}

// Meant for row numbers, which are stored unsigned: the byte 0xC8 is 200 here but -56 through Get.
uint32_t PackedNumbers::GetUnsigned(size_t position) const {
  if (mType == DataType::Int1) return Load<uint8_t>(mData, position);
  if (mType == DataType::Int2) return Load<uint16_t>(mData, position);
  return static_cast<uint32_t>(Get(position));
}

void PackedNumbers::Set(size_t position, int32_t value) const {
  if (mType == DataType::Int1) {
    Store<int8_t>(mData, position, value);
  } else if (mType == DataType::Int2) {
    Store<int16_t>(mData, position, value);
  } else if (IsNumber(mType)) {
    Store<int32_t>(mData, position, value);
  }
}

void PackedNumbers::Push(lua_State* L, size_t position) const {
  if (IsInteger(mType)) {
    lua_pushinteger(L, Get(position));
  } else if (mType == DataType::Single) {
    // The stored bits are those of a float and must be reinterpreted, not converted.
    lua_pushnumber(L, std::bit_cast<float>(Get(position)));
  } else {
    lua_pushnil(L);
  }
}

MBColumn& MBColumn::New(lua_State* L, DataType index, DataType value, int32_t count) {
  return NewBlock(L, MBColumn{index, value, kMark, count});
}

MBColumn* MBColumn::From(lua_State* L, int slot) {
  MBColumn* column = BlockAt<MBColumn>(L, slot);
  // The mark tells a column from another userdata that happens to have a fitting length.
  return column != nullptr && column->mark == kMark && column->count >= 0 ? column : nullptr;
}

PackedNumbers MBColumn::Rows() { return {After(this), index}; }

// Values begin after the padded row numbers; in a dense column that is directly after the header.
PackedNumbers MBColumn::Values() { return {After(this) + IndexBytes(*this), value}; }

// In a dense column the row is the position itself. A sparse one is searched by halves, which
// needs ascending row numbers: with rows 3, 90 and 200, row 90 gives position 1, while row 50
// lands on 90, doesn't match and gives nothing.
std::optional<size_t> MBColumn::PositionOf(int32_t row) {
  if (row < 0) return std::nullopt;
  if (!IsSparse()) return row < count ? std::optional<size_t>(row) : std::nullopt;

  const PackedNumbers rows = Rows();
  const auto rowAt = [rows](int32_t position) { return rows.GetUnsigned(position); };
  // The search runs over positions, since packed numbers have no iterators of their own; rowAt
  // supplies the row to compare.
  const auto positions = std::views::iota(0, count);
  const auto found = std::ranges::lower_bound(positions, static_cast<uint32_t>(row), {}, rowAt);
  if (found == positions.end() || std::cmp_not_equal(rowAt(*found), row)) return std::nullopt;
  return *found;
}

void MBLuaLine::New(lua_State* L, int32_t row) { NewBlock(L, MBLuaLine{kNoHostObject, row}); }

MBLuaLine* MBLuaLine::From(lua_State* L, int slot) {
  MBLuaLine* line = BlockAt<MBLuaLine>(L, slot);
  return line != nullptr && line->udata == kNoHostObject ? line : nullptr;
}

MBArray& MBArray::New(lua_State* L, DataType type, int32_t count) {
  return NewBlock(L, MBArray{kNoHostObject, type, count});
}

MBArray* MBArray::From(lua_State* L, int slot) {
  MBArray* array = BlockAt<MBArray>(L, slot);
  // An array must hold numbers, because a type of width 0 would let a block with any count pass
  // the length check.
  return array != nullptr && array->udata == kNoHostObject && IsNumber(array->type) ? array : nullptr;
}

PackedNumbers MBArray::Elements() { return {After(this), type}; }

void MBArrayMulti::New(lua_State* L, int32_t row, MBColumn& header) {
  // Stores the header's bare address, so the caller must also put the header in the handle's
  // environment, as AddGroup does, or From will refuse the handle.
  NewBlock(L, MBArrayMulti{kNoHostObject, row, &header});
}

MBArrayMulti* MBArrayMulti::From(lua_State* L, int slot) {
  MBArrayMulti* handle = BlockAt<MBArrayMulti>(L, slot);
  if (handle == nullptr || handle->udata != kNoHostObject) return nullptr;

  // The pointer is good only while the environment still holds what it points to.
  lua_getfenv(L, slot);
  // Checks the column found in the environment and compares addresses; the stored pointer itself
  // isn't followed until the two agree.
  lua_rawgeti(L, -1, kHeaderEntry);
  const MBColumn* header = MBColumn::From(L, -1);
  lua_pop(L, 2);
  return header != nullptr && header == handle->column ? handle : nullptr;
}

}  // namespace zambro::columns
