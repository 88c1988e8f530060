// string.pack and string.unpack: records of little-endian fields, described by one letter each.

#include <bit>
#include <cstring>

#include "scripting/script_api.h"
#include "scripting/strings/leading_digits.h"
#include "scripting/strings/string_extensions.h"

namespace zambro {
namespace {

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

constexpr size_t kMaxRecordSize = 64000;

[[noreturn]] void RaiseBadCode(char code) { RaiseError(std::string("bad format char : ") + code); }

// Needs a format that is not empty; the loops of pack and unpack test that before each field.
char TakeCode(std::string_view& format) {
  const char code = format.front();
  format.remove_prefix(1);
  return code;
}

// Cuts the bytes to `size`, or fills up with zeros.
void WriteBytes(std::string& record, std::string_view bytes, size_t size) {
  // All writes pass through here, so the record never exceeds the limit and the subtraction can't
  // wrap. A saturated count from the format is refused here too, before any memory is taken.
  if (size > kMaxRecordSize - record.size()) RaiseError("pack buffer overflow");
  const size_t end = record.size() + size;
  // The append cuts and the resize fills: "abc" becomes "ab" for size 2, and "abc" with two zero
  // bytes for size 5.
  record.append(bytes.substr(0, size));
  record.resize(end);
}

// T alone decides how many bytes are written. Fields follow each other without alignment gaps.
template <class T>
void WriteNumber(std::string& record, int argument) {
  const T value = Get<T>(argument);
  WriteBytes(record, {reinterpret_cast<const char*>(&value), sizeof(T)}, sizeof(T));
}

void WriteField(std::string& record, std::string_view& format, int argument) {
  switch (const char code = TakeCode(format)) {
    case 'B':
    case 'b': return WriteNumber<uint8_t>(record, argument);
    case 'H':
    case 'h': return WriteNumber<uint16_t>(record, argument);
    case 'I': return WriteNumber<uint32_t>(record, argument);
    case 'i': return WriteNumber<int32_t>(record, argument);
    case 'L': return WriteNumber<uint64_t>(record, argument);
    case 'l': return WriteNumber<int64_t>(record, argument);
    // Taking the digits also moves `format` on to the next code. "c8" writes 8 bytes, and a bare
    // "c" writes none.
    case 'c': return WriteBytes(record, Get<std::string_view>(argument), TakeLeadingDigits(format));
    case 'z': {
      const auto text = Get<std::string_view>(argument);
      // The extra byte is the zero that ends the field, so "ab" takes 3 bytes.
      return WriteBytes(record, text, text.size() + 1);
    }
    default: RaiseBadCode(code);
  }
}

// The result is a view into the record, not a copy. It stays valid because the string remains on
// the Lua stack as an argument.
std::string_view TakeBytes(std::string_view& record, size_t size, std::string_view whenShort) {
  if (size > record.size()) RaiseError(whenShort);
  const std::string_view bytes = record.substr(0, size);
  record.remove_prefix(size);
  return bytes;
}

template <class T>
int PushNumber(std::string_view& record) {
  T value{};
  // Copied rather than read through a pointer, as a field may start at any address, aligned or
  // not.
  std::memcpy(&value, TakeBytes(record, sizeof(T), "unpack load overflow").data(), sizeof(T));
  if constexpr (std::same_as<T, uint64_t>) {
    return PutULong(value);
  } else {
    return Put(value);
  }
}

int PushField(std::string_view& record, std::string_view& format) {
  switch (const char code = TakeCode(format)) {
    case 'B': return PushNumber<uint8_t>(record);
    case 'b': return PushNumber<int8_t>(record);
    case 'H': return PushNumber<uint16_t>(record);
    case 'h': return PushNumber<int16_t>(record);
    case 'I': return PushNumber<uint32_t>(record);
    case 'i': return PushNumber<int32_t>(record);
    case 'L':
    case 'l': return PushNumber<uint64_t>(record);
    case 'f': return PushNumber<float>(record);
    case 'd': return PushNumber<double>(record);
    // Returns the full width, including zeros that pack filled in.
    case 'c': return Put(TakeBytes(record, TakeLeadingDigits(format), "unpack push_string overflow"));
    case 'z': {
      // Without a zero byte, `length` becomes the size of the record, so asking for one byte more
      // raises the error. With "ab", a zero and "c", it takes 3 bytes, returns "ab" and leaves
      // "c".
      const size_t length = std::min(record.find('\0'), record.size());
      return Put(TakeBytes(record, length + 1, "bad null ending string").substr(0, length));
    }
    default: RaiseBadCode(code);
  }
}

}  // namespace

int LuaToCString::pack(lua_State* L) {
  if (!IsType<std::string>(1)) return 0;
  auto format = Get<std::string_view>(1);
  // Every value that was not passed is read from this nil, as indices far above the stack are not valid.
  PutNil();
  std::string record;
  // The index stops at the nil on top. For the format "BBB" and the single value 7, the fields
  // read slots 2, 3 and 3: the value, then the nil twice.
  for (int argument = 2; !format.empty(); argument = std::min(argument + 1, lua_gettop(L))) {
    WriteField(record, format, argument);
  }
  return Put(record);
}

int LuaToCString::unpack(lua_State* L) {
  if (!CheckTypes<std::string, std::string>(1)) return 0;
  auto format = Get<std::string_view>(1);
  auto record = Get<std::string_view>(2);
  int count = 0;
  while (!format.empty()) {
    // The format decides how many results are pushed, so room is requested for each field. Bytes
    // of the record beyond the last field are ignored.
    luaL_checkstack(L, 1, "too many fields to unpack");
    count += PushField(record, format);
  }
  return count;
}

}  // namespace zambro
