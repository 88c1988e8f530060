#include "core/util/gc_optimize.h"

#include <optional>

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace zambro {

bool GCOptimize::Compare(std::u16string_view characters, int32_t start, std::u16string_view target,
                         int32_t length) {
  if (length <= 0) return true;
  if (start < 0 || length > std::ssize(characters) - start || length > std::ssize(target)) return false;
  return characters.substr(start, length) == target.substr(0, length);
}

bool GCOptimize::StringCompare(std::u16string_view source, std::u16string_view target, int32_t count,
                               std::u16string_view extra, int32_t extraCount) {
  if (std::ssize(source) != int64_t{count} + extraCount) return false;
  if (source.empty()) return true;
  return count > 0 && Compare(source, 0, target, count) && Compare(source, count, extra, extraCount);
}

int32_t GCOptimize::RequireInt(std::string_view number) {
  if (const std::optional<int32_t> value = text::ParseInt(number)) return *value;
  throw FormatError(Format("\"{0}\" is not a 32-bit integer", number));
}

}  // namespace zambro
