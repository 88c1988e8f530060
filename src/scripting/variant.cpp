/*
 * Tests a Variant for null and turns it into text or a format argument. ToString asks IsNull
 * first, so its later branches meet only live references, and it leaves numbers and strings to
 * ToFormatArg.
 */
#include "scripting/variant.h"

#include "platform/lua/object_translator.h"
#include "platform/text/format.h"

namespace zambro {

bool Variant::IsNull() const {
  if (const auto* object = GetIf<Ref<Object>>()) return !*object;
  if (const auto* plain = GetIf<PlainObject>()) return !*plain;
  if (const auto* function = GetIf<LuaFunction>()) return !*function;
  if (const auto* table = GetIf<LuaTable>()) return !*table;
  return GetIf<std::monostate>() != nullptr;
}

FormatArg Variant::ToFormatArg() const {
  if (const auto* number = GetIf<double>()) return *number;
  if (const auto* text = GetIf<std::string>()) return *text;
  return *this;
}

std::string ToString(const Variant& value) {
  if (value.IsNull()) return {};
  if (const auto* flag = value.GetIf<bool>()) return FormatValue(*flag);
  if (const auto* object = value.GetIf<Ref<Object>>()) return ToString(**object);
  if (const auto* plain = value.GetIf<PlainObject>()) return ToString(*plain);
  if (value.GetIf<LuaFunction>() != nullptr) return "function";
  if (value.GetIf<LuaTable>() != nullptr) return "table";
  // Only a double or a string gets this far, so ToFormatArg does not reach its last branch here.
  return FormatValue(value.ToFormatArg());
}

}  // namespace zambro
