// Taking the first word off a command or a message.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace zambro::text {

// What stands before the first separator and, when there is one, what stands after it. Both view `text`.
inline std::pair<std::string_view, std::optional<std::string_view>> Cut(std::string_view text,
                                                                        char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, std::nullopt};
  return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace zambro::text
