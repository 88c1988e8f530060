#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/zq/gameware.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace zambro {
namespace {

template <class T>
std::vector<T> LoadNumbers(std::string_view list, std::string_view separator,
                           std::optional<T> (*parse)(std::string_view)) {
  std::vector<T> numbers;
  if (list.empty()) return numbers;
  for (const std::string_view piece : text::Split(list, separator)) {
    const std::optional<T> number = parse(zq_gameware::cast_0(piece));
    if (!number) throw std::invalid_argument(Format("\"{0}\" is not a number", piece));
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<float> ParseBracketedFloat(std::string_view piece) {
  if (piece.starts_with('(') && piece.size() > 1) piece = piece.substr(1, piece.size() - 2);
  return text::ParseFloat(zq_gameware::cast_0(piece));
}

std::vector<std::string> LoadTexts(std::string_view list, std::string_view separator) {
  const std::vector<std::string_view> pieces = text::Split(list, separator);
  return {pieces.begin(), pieces.end()};
}

}  // namespace

float zq_gameware::FixFloat(float value, int32_t decimals) {
  const float scale = std::pow(10.f, static_cast<float>(decimals));
  return std::trunc(value * scale) / scale;
}

Vec3 zq_gameware::FixVector3(Vec3 value, int32_t decimals) {
  return {FixFloat(value.x, decimals), FixFloat(value.y, decimals), FixFloat(value.z, decimals)};
}

std::string_view zq_gameware::cast_0(std::string_view text) { return text.empty() ? "0" : text; }

std::vector<int32_t> zq_gameware::load_int(std::string_view text) {
  return LoadNumbers(text, "*", text::ParseInt);
}

std::vector<int32_t> zq_gameware::load_int_dot(std::string_view text) {
  return LoadNumbers(text, ",", text::ParseInt);
}

std::vector<float> zq_gameware::load_float(std::string_view text) {
  return LoadNumbers(text, "*", ParseBracketedFloat);
}

std::vector<std::string> zq_gameware::load_string(std::string_view text) { return LoadTexts(text, "*"); }
std::vector<std::string> zq_gameware::load_string_dot(std::string_view text) { return LoadTexts(text, ","); }

bool zq_gameware::IsNumOrLetter(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return (c >= '0' && c <= '9') || text::ToLowerAscii(c) != text::ToUpperAscii(c);
  });
}

std::string zq_gameware::UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char& byte : text) encoded += '%' + text::ToHex({&byte, 1});
  return encoded;
}

}  // namespace zambro
