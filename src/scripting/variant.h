// A value on its way to or from scripts whose type is known only at run time, such as an event's argument.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/object.h"
#include "platform/lua/plain_object.h"
#include "platform/lua/references.h"
#include "scripting/converters/enum_text.h"

namespace zambro {

class FormatArg;

// Holds its value as scripts see it: numbers are doubles, and 64-bit integers and enums are text.
class Variant {
 public:
  using Value = std::variant<std::monostate, bool, double, std::string, LuaFunction, LuaTable, Ref<Object>,
                             PlainObject>;

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(const char* text) : mValue(text != nullptr ? Value(std::string(text)) : Value()) {}
  Variant(std::string text) : mValue(std::move(text)) {}
  Variant(std::string_view text) : mValue(std::string(text)) {}
  Variant(LuaFunction function) : mValue(std::move(function)) {}
  Variant(LuaTable table) : mValue(std::move(table)) {}
  Variant(PlainObject object) : mValue(std::move(object)) {}

  template <class T>
    requires std::is_arithmetic_v<T>
  Variant(T value) {
    static_assert(!std::same_as<T, size_t>, "a size would reach scripts as text: cast it to int");
    if constexpr (std::same_as<T, bool>) {
      mValue = value;
    } else if constexpr (std::same_as<T, int64_t>) {
      mValue = std::to_string(static_cast<uint64_t>(value));
    } else {
      mValue = static_cast<double>(value);
    }
  }

  template <NamedEnum E>
  Variant(E value) : mValue(EnumText(value)) {}
  template <class T>
  Variant(Ref<T> object) : mValue(Ref<Object>(object)) {}
  template <std::derived_from<Object> T>
  Variant(T* object) : mValue(Ref<Object>(object)) {}
  template <class T>
  Variant(const AssetPtr<T>& asset) : Variant(asset.Weak()) {}
  template <class T>
  Variant(std::shared_ptr<T> object) : mValue(PlainObject(std::move(object))) {}
  template <class T>
  Variant(const std::optional<T>& value) : Variant(value ? Variant(*value) : Variant()) {}

  // Also true for an object that is gone.
  bool IsNull() const;
  const Value& Get() const { return mValue; }
  // Null unless that is what it holds.
  template <class T>
  const T* GetIf() const {
    return std::get_if<T>(&mValue);
  }

  // Keeps a number a number, so that patterns such as {0:F2} apply. It views this value's text.
  FormatArg ToFormatArg() const;

  // Empty for null. A friend, so that it does not offer itself to all that converts to a Variant.
  friend std::string ToString(const Variant& value);

  bool operator==(const Variant&) const = default;

 private:
  Value mValue;
};

using VariantList = std::vector<Variant>;

}  // namespace zambro
