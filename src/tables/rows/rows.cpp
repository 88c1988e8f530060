/*
 * Parses the key texts of a curve row into a curve when GetCurve is first called, and returns that
 * same curve from then on.
 */
#include "tables/rows/rows.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace zambro {
namespace {

Keyframe ParseKeyframe(std::string_view key) {
  const std::vector<std::string_view> parts = text::Split(key, ",");
  // A missing part and an unreadable one both become nullopt, so "0,1,0" throws at index 3, while
  // a fifth part is ignored.
  const auto number = [&](size_t i) {
    const std::optional<float> value = i < parts.size() ? text::ParseFloat(parts[i]) : std::nullopt;
    if (!value) throw std::invalid_argument(Format("the curve key \"{0}\" is not four numbers", key));
    return *value;
  };
  return {.time = number(0), .value = number(1), .inTangent = number(2), .outTangent = number(3)};
}

}  // namespace

MBDataCurveList& MBDataCurveList::operator=(const MBDataCurveList& other) {
  id = other.id;
  Values = other.Values;
  return *this;
}

const Curve& MBDataCurveList::GetCurve() const {
  if (!mCurve) {
    // mCurve is set after the last key has parsed, so a throwing key leaves it null and the next
    // call parses again.
    std::vector<Keyframe> keys;
    for (const SharedText& key : Values) keys.push_back(ParseKeyframe(key));
    mCurve = std::make_shared<const Curve>(std::move(keys));
  }
  return *mCurve;
}

}  // namespace zambro
