// The converters of numbers, texts, enums, vectors, colours, and script functions and tables.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "scripting/converters/converter.h"
#include "scripting/converters/enum_text.h"

namespace zambro {

// A script string taken as bytes. It differs from a text only in that a number does not pass for one.
struct LuaStringBuffer {
  std::string buffer;
};

inline namespace LuaRgsHelper {

// 64-bit integers cross as unsigned decimal text, which a number could not hold exactly.
int PutULong(uint64_t value);
uint64_t GetULong(int index);

template <>
struct Converter<bool> {
  static void Put(bool value) { lua_pushboolean(CurrentState(), value); }
  static bool Get(int index) { return lua_toboolean(CurrentState(), index) != 0; }
  static bool Check(int index) { return lua_isboolean(CurrentState(), index); }
};

template <class T>
  requires std::floating_point<T> || (std::integral<T> && sizeof(T) <= sizeof(int32_t))
struct Converter<T> {
  static void Put(T value) { lua_pushnumber(CurrentState(), static_cast<lua_Number>(value)); }
  static bool Check(int index) { return lua_isnumber(CurrentState(), index) != 0; }

  // An integer saturates to 32 bits, of which a narrower type keeps the low ones.
  static T Get(int index) {
    const double number = lua_tonumber(CurrentState(), index);
    if constexpr (std::floating_point<T>) {
      return static_cast<T>(number);
    } else if constexpr (std::same_as<T, uint32_t>) {
      return number < 0 ? static_cast<T>(ToInt(number)) : ToInt<T>(number);
    } else {
      return static_cast<T>(ToInt(number));
    }
  }
};

template <std::integral T>
  requires(sizeof(T) == sizeof(int64_t))
struct Converter<T> {
  static void Put(T value) { PutULong(static_cast<uint64_t>(value)); }
  static T Get(int index) { return static_cast<T>(GetULong(index)); }
  static bool Check(int index) { return lua_isstring(CurrentState(), index) != 0; }
};

// A view holds while the value stays on the stack. To tell no text from an empty one, read an optional.
template <class T>
  requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Converter<T> {
  static void Put(std::string_view text) { lua::PushText(CurrentState(), text); }
  static T Get(int index) { return T(lua::ToText(CurrentState(), index).value_or("")); }
  static bool Check(int index) { return lua_isstring(CurrentState(), index) != 0; }
};

template <class Char>
  requires std::same_as<const Char, const char>
struct Converter<Char*> {
  static void Put(const char* text) { lua_pushstring(CurrentState(), text); }
};

template <>
struct Converter<LuaStringBuffer> {
  static void Put(const LuaStringBuffer& bytes) { lua::PushText(CurrentState(), bytes.buffer); }
  static LuaStringBuffer Get(int index) { return {Converter<std::string>::Get(index)}; }
  static bool Check(int index) { return IsString(index); }
};

template <>
struct Converter<std::nullptr_t> {
  static void Put(std::nullptr_t) { PutNil(); }
};

// None is pushed as nil, and read from whatever does not suit `T`.
template <class T>
struct Converter<std::optional<T>> {
  static void Put(const std::optional<T>& value) { value ? LuaRgsHelper::Put<T>(*value) : PutNil(); }
  static std::optional<T> Get(int index) {
    return Check(index) ? std::optional<T>(Converter<T>::Get(index)) : std::nullopt;
  }
  static bool Check(int index) { return Converter<T>::Check(index); }
};

// Reading a vector or a colour from what is no table throws.
template <>
struct Converter<Vec2> {
  static void Put(Vec2 value) { lua::PushVec2(CurrentState(), value); }
  static Vec2 Get(int index) { return Vec2(lua::ToVec3(CurrentState(), index)); }
  static bool Check(int index) { return IsTable(index); }
};

template <>
struct Converter<Vec3> {
  static void Put(Vec3 value) { lua::PushVec3(CurrentState(), value); }
  static Vec3 Get(int index) { return lua::ToVec3(CurrentState(), index); }
  static bool Check(int index) { return IsTable(index); }
};

template <>
struct Converter<Color> {
  static void Put(Color value) { lua::PushColor(CurrentState(), value); }
  static Color Get(int index) { return lua::ToColor(CurrentState(), index); }
  static bool Check(int index) { return IsTable(index); }
};

// Nil reads as null. Any other value that is no function, and a missing one, is a script error.
template <>
struct Converter<LuaFunction> {
  static void Put(const LuaFunction& function) { function.Push(CurrentState()); }
  static LuaFunction Get(int index, bool safe = false);
  static LuaFunction SafeGet(int index) { return Get(index, true); }
  static bool Check(int index) { return lua_isfunction(CurrentState(), index); }
};

template <>
struct Converter<LuaTable> {
  static void Put(const LuaTable& table) { table.Push(CurrentState()); }
  static LuaTable Get(int index) { return Check(index) ? LuaTable(CurrentState(), index) : nullptr; }
  static bool Check(int index) { return IsTable(index); }
};

// Any script value at all, kept as it is.
template <>
struct Converter<LuaBase> {
  static void Put(const LuaBase& value) { value.Push(CurrentState()); }
  static LuaBase Get(int index) { return {CurrentState(), index}; }
  static bool Check(int index) { return IsArg(index); }
};

[[noreturn]] void ThrowBadEnum(int index, const TypeInfo& type);
void LogBadEnum(const std::exception& error);

// Any number is taken as a value; a string that names none throws; other slots give none.
template <NamedEnum E>
std::optional<E> GetEnum(int index) {
  if (IsNumber(index)) return static_cast<E>(Get<int32_t>(index));
  if (!IsString(index)) return std::nullopt;
  const std::optional<E> value = ParseEnumText<E>(Get<std::string_view>(index));
  if (!value) ThrowBadEnum(index, TypeOf<E>());
  return value;
}

template <NamedEnum E>
bool IsEnum(int index) {
  return IsNumber(index) || (IsString(index) && ParseEnumText<E>(Get<std::string_view>(index)));
}

// Pushed by name. Reading a slot that holds none of its values throws.
template <NamedEnum E>
struct Converter<E> {
  static void Put(E value) { lua::PushText(CurrentState(), EnumText(value)); }
  static bool Check(int index) { return IsEnum<E>(index); }

  static E Get(int index) {
    const std::optional<E> value = GetEnum<E>(index);
    if (!value) ThrowBadEnum(index, TypeOf<E>());
    return *value;
  }

  static E SafeGet(int index) {
    try {
      return Get(index);
    } catch (const std::exception& error) {
      LogBadEnum(error);
      return E{};
    }
  }
};

}  // namespace LuaRgsHelper
}  // namespace zambro
