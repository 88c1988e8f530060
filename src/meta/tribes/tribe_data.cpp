/*
 * Turns two texts, the scripts' progress JSON and the BuildArgs of a tribe's row, into lookups by
 * building id. Parse is strict and throws at a bad member, while OfTribe skips entries it cannot
 * read. Both lookups answer 0 for an unknown building.
 */
#include "meta/tribes/tribe_data.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tables/rows/rows.h"

namespace zambro {
namespace {

using Json = nlohmann::json;

// The unsigned case comes first, because a value above the int64_t range would wrap in the signed
// read below. A number written as 2.0 is a float and is refused.
bool IsInt32(const Json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
  if (!value.is_number_integer()) return false;
  const int64_t number = value.get<int64_t>();
  return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

TribeProgress TribeProgress::Parse(std::string_view text) {
  if (text::Trim(text).empty()) return {};
  // The false turns the parser's own exceptions off; bad text comes back as a discarded value and
  // is reported below with the text itself.
  const Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded())
    throw std::invalid_argument("The tribe progress is no JSON: " + std::string(text));
  if (!parsed.is_object()) {
    throw std::invalid_argument("The tribe progress is no JSON object: " + std::string(text));
  }
  TribeProgress progress;
  for (const auto& [name, value] : parsed.items()) {
    if (!IsInt32(value)) throw std::invalid_argument("The tribe progress of " + name + " is no integer");
    progress.mValues.emplace(name, value.get<int32_t>());
  }
  return progress;
}

int32_t TribeProgress::Value(int32_t building) const {
  // Keys are matched as text, so a member must be plain decimal: "110100" is found, "0110100" is
  // not.
  const auto found = mValues.find(std::to_string(building));
  return found != mValues.end() ? found->second : 0;
}

BuildMaxLevels BuildMaxLevels::OfTribe(int32_t tribeId) {
  BuildMaxLevels levels;
  const MBDataTribeList* row = MBDataTribeList::Find(tribeId);
  if (row == nullptr) return levels;
  for (const SharedText& entry : row->BuildArgs) {
    const std::vector<std::string_view> parts = text::Split(entry, "-");
    // "110100-3" gives building 110100 and maximum 3; "110100-3-1" has three parts and is skipped.
    if (parts.size() != 2) continue;
    const std::optional<int32_t> building = text::ParseInt(parts[0]);
    const std::optional<int32_t> maximum = text::ParseInt(parts[1]);
    if (building && maximum && !levels.Has(*building)) levels.mEntries.emplace_back(*building, *maximum);
  }
  return levels;
}

auto BuildMaxLevels::Find(int32_t building) const -> std::vector<Entry>::const_iterator {
  // A linear search, since the entries keep the row's order and are not sorted by id.
  return std::ranges::find(mEntries, building, &Entry::first);
}

int32_t BuildMaxLevels::Of(int32_t building) const {
  const auto found = Find(building);
  return found != mEntries.end() ? found->second : 0;
}

}  // namespace zambro
