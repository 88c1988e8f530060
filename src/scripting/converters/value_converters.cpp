#include "scripting/converters/value_converters.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "platform/text/loose_numbers.h"

namespace zambro {
inline namespace LuaRgsHelper {

void RgsError(bool safe, std::string_view msg) {
  if (!safe) lua::Raise(CurrentState(), msg);
  FWDebugUtil::LogError(msg);
}

int PutULong(uint64_t value) {
  const fmt::format_int digits(value);
  return Put(std::string_view(digits.data(), digits.size()));
}

uint64_t GetULong(int index) {
  if (IsString(index)) return text::ParseULong(Get<std::string_view>(index));
  return static_cast<uint64_t>(ToInt<int64_t>(Get<double>(index)));
}

LuaFunction Converter<LuaFunction>::Get(int index, bool safe) {
  if (Check(index)) return {CurrentState(), index};
  if (!IsNil(index)) RgsError(safe, "Converter : bad function");
  return nullptr;
}

void ThrowBadEnum(int index, const TypeInfo& type) {
  const std::string_view value =
      lua::ToText(CurrentState(), index).value_or(luaL_typename(CurrentState(), index));
  throw std::invalid_argument(fmt::format("'{}' is no value of {}", value, type.name));
}

void LogBadEnum(const std::exception& error) { FWDebugUtil::LogError("ConverterE : {0}", error); }

}  // namespace LuaRgsHelper
}  // namespace zambro
