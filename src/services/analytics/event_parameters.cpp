#include "services/analytics/event_parameters.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "platform/serial/json.h"

namespace zambro {
namespace {

// The numbers of a JSON text as they are written, in their order. Outside strings, a number is the only
// token that starts with a minus or a digit.
std::vector<std::string_view> WrittenNumbers(std::string_view json) {
  constexpr std::string_view kNumberCharacters = "0123456789+-.eE";
  std::vector<std::string_view> numbers;
  for (size_t i = 0; i < json.size();) {
    if (json[i] == '"') {
      // Past the string, whose escapes may hide a quote.
      for (++i; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] == '\\') ++i;
      }
      ++i;
    } else if (json[i] == '-' || (json[i] >= '0' && json[i] <= '9')) {
      const size_t end = std::min(json.find_first_not_of(kNumberCharacters, i), json.size());
      numbers.push_back(json.substr(i, end - i));
      i = end;
    } else {
      ++i;
    }
  }
  return numbers;
}

// Listens to the parser, since a parsed document no longer knows that 1.5 was written 1.50, nor an integer
// -0. The parser reports the numbers in the order in which they stand.
class MemberReader final : public Json::json_sax_t {
 public:
  explicit MemberReader(std::string_view json) : mNumbers(WrittenNumbers(json)) {}

  bool null() override { return Take("null"); }
  bool boolean(bool value) override { return Take(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return TakeNumber(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return TakeNumber(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& written) override { return TakeNumber(written); }
  bool string(string_t& value) override { return Take(value); }
  bool binary(binary_t&) override { return true; }

  bool start_object(size_t) override {
    if (mDepth == 0) mMembers.emplace();
    return Descend(1);
  }
  bool end_object() override { return Descend(-1); }
  bool start_array(size_t) override { return Descend(1); }
  bool end_array() override { return Descend(-1); }

  bool key(string_t& name) override {
    if (IsAtMember()) mMembers->push_back({name, std::string()});
    return true;
  }

  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    FWDebugUtil::LogError("Bad json str: {0}", error.what());
    mMembers.reset();
    return false;
  }

  std::optional<std::vector<AnalyticsEvent::Parameter>> mMembers;

 private:
  bool IsAtMember() const { return mMembers && mDepth == 1; }

  bool Descend(int levels) {
    mDepth += levels;
    return true;
  }

  bool Take(std::string text) {
    if (IsAtMember()) mMembers->back().value = std::move(text);
    return true;
  }

  bool TakeNumber(std::string parsed) {
    const size_t index = mNextNumber++;
    return Take(index < mNumbers.size() ? std::string(mNumbers[index]) : std::move(parsed));
  }

  std::vector<std::string_view> mNumbers;
  size_t mNextNumber = 0;
  int mDepth = 0;
};

}  // namespace

std::optional<std::vector<AnalyticsEvent::Parameter>> ParseEventParameters(std::string_view json) {
  MemberReader reader(json);
  if (!json.empty()) Json::sax_parse(json, &reader);
  return std::move(reader.mMembers);
}

}  // namespace zambro
