#include "services/analytics/event_parameters.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "platform/serial/json.h"

namespace zambro {
namespace {

// Listens to the parser, since a parsed document no longer knows that 1.5 was written 1.50.
class MemberReader final : public Json::json_sax_t {
 public:
  bool null() override { return Take("null"); }
  bool boolean(bool value) override { return Take(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Take(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Take(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& written) override { return Take(written); }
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

  int mDepth = 0;
};

}  // namespace

std::optional<std::vector<AnalyticsEvent::Parameter>> ParseEventParameters(std::string_view json) {
  MemberReader reader;
  if (!json.empty()) Json::sax_parse(json, &reader);
  return std::move(reader.mMembers);
}

}  // namespace zambro
