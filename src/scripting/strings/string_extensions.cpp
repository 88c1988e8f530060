/*
 * Implements functions of the script's `string` table and registers them, together with pack,
 * unpack and merge. Each function reads its arguments by stack position and returns the number of
 * results it pushed. Some work on the raw bytes of a Lua string, while Substring, Trim and Length
 * convert to UTF-16 first, so their positions and lengths count UTF-16 units. Byte arrays reach
 * scripts as handles of a HostArray.
 */
#include "scripting/strings/string_extensions.h"

#include <climits>
#include <stdexcept>

#include "core/logging/string_builder.h"
#include "core/util/gc_optimize.h"
#include "platform/text/unicode.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

constexpr int kMaxPieces = 10;
constexpr int kMaxFormatArguments = 5;
constexpr double kSmallestPatternedNumber = 1000;
constexpr int kToStringUpvalue = 2;

std::string_view RawBytes(int index) { return Get<std::string_view>(index); }

std::u16string RequireUnits(int index) {
  if (!IsType<std::string>(index)) throw std::invalid_argument("the text is missing");
  return text::ToUtf16(RawBytes(index));
}

// luaL_checkstring raises an error for what is neither string nor number. It also turns a number
// into a string in its stack slot, so the view has text to point at.
std::string_view CheckText(lua_State* L, int index) {
  luaL_checkstring(L, index);
  return RawBytes(index);
}

// Any single byte of `separators` ends a piece, and neighbours give empty pieces: "a,,b" becomes
// "a", "" and "b". Empty text gives no results at all.
int splitn(lua_State*) {
  std::string_view rest = RawBytes(1);
  const std::string_view separators = RawBytes(2);
  if (rest.empty()) return 0;
  if (separators.empty()) return Put(rest);
  const int limit = Get<int>(3) > 0 ? Get<int>(3) : kMaxPieces;
  if (limit > kMaxPieces) RaiseError("bad splitn count, must less than 10");

  int pieces = 0;
  // Stops one piece early, so that the last takes the whole remainder: "a,b,c" with a limit of 2
  // gives "a" and "b,c".
  for (size_t end = 0;
       pieces < limit - 1 && (end = rest.find_first_of(separators)) != std::string_view::npos;) {
    pieces += Put(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  return pieces + Put(rest);
}

int filename(lua_State*) {
  const std::string_view path = RawBytes(1);
  // Without a slash the search gives npos, and npos + 1 wraps to 0, so the whole path is returned.
  // A path that ends in a slash gives empty text.
  return path.empty() ? PutNil() : Put(path.substr(path.find_last_of("/\\") + 1));
}

int head_of(lua_State*) { return Put(RawBytes(1).starts_with(RawBytes(2))); }

int tail_of(lua_State*) { return Put(RawBytes(1).ends_with(RawBytes(2))); }

int bit(lua_State*) {
  const std::string_view bytes = RawBytes(1);
  const int n = Get<int>(2);
  // Bits count from the lowest bit of the first byte, so n = 9 is bit 1 of the second byte. The
  // range tests come first, so an n outside the text gives false instead of a bad read.
  return Put(n >= 0 && n / CHAR_BIT < std::ssize(bytes) && (bytes[n / CHAR_BIT] >> n % CHAR_BIT & 1) != 0);
}

int buffer_append(lua_State* L) {
  if (!IsTable(1)) RaiseError("bad table");
  auto key = static_cast<int>(lua_objlen(L, 1));
  // `count` is fixed before the loop pushes anything. lua_isstring also accepts numbers, so these
  // are stored as they are.
  for (int i = 2, count = ArgCount(); i <= count; ++i) {
    lua_pushvalue(L, i);
    if (lua_isstring(L, i) == 0) {
      lua_pushvalue(L, lua_upvalueindex(kToStringUpvalue));
      // Moves `tostring` below the copied value, the order lua_call expects. The call replaces
      // both with the text, which lua_rawseti then pops.
      lua_insert(L, -2);
      lua_call(L, 1, 1);
    }
    lua_rawseti(L, 1, ++key);
  }
  return 0;
}

int buffer_concat(lua_State* L) {
  if (!IsTable(1)) throw std::invalid_argument("the buffer is no table");
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (int i = 1, count = static_cast<int>(lua_objlen(L, 1)); i <= count; ++i) {
    // A luaL_Buffer may keep its own pieces on the stack, so each round must leave it balanced:
    // this pushes one value and luaL_addvalue pops it.
    lua_rawgeti(L, 1, i);
    if (lua_isstring(L, -1) == 0)
      throw std::invalid_argument(Format("element {0} of the buffer is no text", i));
    luaL_addvalue(&buffer);
  }
  luaL_pushresult(&buffer);
  return 1;
}

int replace(lua_State* L) {
  const std::string_view text = CheckText(L, 1);
  const std::string_view from = CheckText(L, 2);
  if (from.empty()) throw std::invalid_argument("the text to replace is empty");
  return Put(text::ReplaceAll(text, from, CheckText(L, 3)));
}

int CSFormat(lua_State* L) {
  const std::string_view format = CheckText(L, 1);
  // Without arguments, or with more than five, the format is returned as it is, braces included.
  if (ArgCount() == 1 || ArgCount() > 1 + kMaxFormatArguments) return Put(format);
  std::vector<FormatArg> arguments;
  for (int i = 2; i <= ArgCount(); ++i) arguments.emplace_back(CheckText(L, i));
  return Put(FWStringBuilder::FormatStringThreadList(format, arguments));
}

int Substring(lua_State*) {
  const std::u16string units = RequireUnits(1);
  const int64_t start = Get<int>(2);
  // Positions count from 0, and a missing length means up to the end. For "hello", start 1 and
  // length 3 give "ell". A start beyond the end makes the default negative, which the next test
  // refuses; a start right at the end gives empty text.
  const int64_t length = GetOr<int>(3, ToInt(static_cast<double>(std::ssize(units) - start)));
  if (start < 0 || length < 0 || start + length > std::ssize(units)) {
    throw std::out_of_range("the part lies outside the text");
  }
  return Put(text::ToUtf8(std::u16string_view(units).substr(start, length)));
}

int Trim(lua_State*) {
  std::u16string units = RequireUnits(1);
  const std::u16string unwanted = IsString(2) ? RequireUnits(2) : u" ";
  // If all units are unwanted, npos + 1 is 0 and everything is erased; the next line then works on
  // empty text. `unwanted` is a set of units, not a word to match.
  units.erase(units.find_last_not_of(unwanted) + 1);
  units.erase(0, units.find_first_not_of(unwanted));
  return Put(text::ToUtf8(units));
}

int Length(lua_State*) { return Put(static_cast<int>(RequireUnits(1).size())); }

int IntToString(lua_State*) {
  if (!IsNumber(1)) return Put("");
  const auto value = Get<double>(1);
  // The pattern applies from 1000 upwards. Below that it is ignored and the number is floored, so
  // 999.7 counts as 999.
  if (IsType<std::string>(2) && value >= kSmallestPatternedNumber)
    return Put(FormatValue(value, RawBytes(2)));
  return Put(GCOptimize::X_IntToString(FloorToInt(value)));
}

int ToByteArray(lua_State*) { return Put(std::make_shared<HostArray>(text::ToUtf8(RequireUnits(1)))); }

// Null unless the first argument is an array of bytes. The handle on the stack keeps it alive.
const std::string* BytesArgument() {
  return IsType<std::shared_ptr<HostArray>>(1) ? Get<std::shared_ptr<HostArray>>(1)->Bytes() : nullptr;
}

int ByteArrayToString(lua_State*) {
  const std::string* bytes = BytesArgument();
  if (bytes == nullptr) throw std::invalid_argument("the argument is no array of bytes");
  return Put(text::DecodeUtf8(*bytes));
}

int ByteArrayToTable(lua_State* L) {
  const std::string* bytes = BytesArgument();
  if (bytes == nullptr) return 0;
  lua_createtable(L, static_cast<int>(bytes->size()), 0);
  int key = 0;
  for (const char byte : *bytes) {
    // The cast makes bytes from 128 up arrive as 128 to 255, where a signed char would give
    // negative numbers.
    Put(static_cast<uint8_t>(byte));
    lua_rawseti(L, -2, ++key);
  }
  return 1;
}

}  // namespace

void LuaToCString::Register(lua_State* L) {
  const auto scope = RgsM("string");
  FunctionX("splitn", splitn);
  FunctionX("filename", filename);
  FunctionX("head_of", head_of);
  FunctionX("tail_of", tail_of);
  FunctionX("bit", bit);
  FunctionX("pack", pack);
  FunctionX("unpack", unpack);
  FunctionX("merge", merge);
  FunctionX("buffer_concat", buffer_concat);
  FunctionX("replace", replace);
  FunctionX("CSFormat", CSFormat);
  FunctionX("Substring", Substring);
  FunctionX("Trim", Trim);
  FunctionX("Length", Length);
  FunctionX("IntToString", IntToString);
  FunctionX("ToByteArray", ToByteArray);
  FunctionX("ByteArrayToString", ByteArrayToString);
  FunctionX("ByteArrayToTable", ByteArrayToTable);

  // buffer_append gets the `tostring` of this moment as an upvalue, so a script that later
  // replaces the global doesn't change it. The push consumes the function, which leaves the
  // `string` table just below the new closure for RawSetField.
  lua_getglobal(L, "tostring");
  SafeCall::Push(buffer_append, 1);
  lua::RawSetField(L, -2, "buffer_append");
}

}  // namespace zambro
