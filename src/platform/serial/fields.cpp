/*
 * Turns parsed JSON into typed values, and copies fields from one object to another of its class.
 * Both jobs run through a class's own visit of its fields: ReadFields looks each visited name up
 * in a JSON record, while CopyFields makes two visits and pairs them by position. A value of the
 * wrong kind ends in a DataError, and each record around it puts its field name in front, so the
 * message spells out the path to the value.
 */
#include "platform/serial/fields.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zambro {
namespace {

constexpr size_t kMaxQuotedLength = 60;

// Hands each field to a function.
template <class Function>
class FunctionVisitor final : public FieldVisitor {
 public:
  explicit FunctionVisitor(Function function) : mFunction(std::move(function)) {}

 private:
  void Visit(std::string_view name, void* field, const Operations& operations) override {
    mFunction(name, field, operations);
  }

  Function mFunction;
};

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::array<uint8_t, 4> bytes{0, 0, 0, 255};
  // Seven characters give three bytes and leave alpha at 255; nine give four.
  for (size_t i = 0; i < text.size() / 2; ++i) {
    const char* digits = text.data() + 1 + 2 * i;
    // Parsing stops at the first character that is no hex digit, so "1g" ends one short and is
    // refused.
    if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) return std::nullopt;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Descriptions written in Lua cannot tell an empty list from an empty record.
bool IsEmptyTable(const Json& value) { return value.is_structured() && value.empty(); }

}  // namespace

void DataNode::Fail(std::string_view expected) const {
  // With `replace`, text that is not valid UTF-8 is still printed; by default dump would throw an
  // exception of its own in place of the DataError.
  const std::string found = mValue->dump(-1, ' ', true, Json::error_handler_t::replace);
  throw DataError(fmt::format("expected {}, found {}", expected, found.substr(0, kMaxQuotedLength)));
}

bool DataNode::IsNull() const { return mValue->is_null(); }

bool DataNode::AsBool() const {
  if (!mValue->is_boolean()) Fail("true or false");
  return mValue->get<bool>();
}

int64_t DataNode::AsInteger(int64_t min, int64_t max) const {
  // NaN equals nothing, so a value that is no number fails the comparison below. 3.0 passes as 3,
  // while 3.5 fails because its whole part differs from it.
  const double number = mValue->is_number() ? mValue->get<double>() : std::nan("");
  const auto whole = ToInt<int64_t>(number);
  if (static_cast<double>(whole) != number || whole < min || whole > max) {
    Fail(fmt::format("a whole number from {} to {}", min, max));
  }
  return whole;
}

float DataNode::AsFloat() const {
  // The range is checked as a double, before narrowing: 1e39 would not fit a float.
  if (!mValue->is_number() || std::abs(mValue->get<double>()) > std::numeric_limits<float>::max()) {
    Fail("a number");
  }
  return mValue->get<float>();
}

const std::string& DataNode::AsText() const {
  if (!mValue->is_string()) Fail("a text");
  return mValue->get_ref<const std::string&>();
}

int64_t DataNode::AsEnum(std::span<const EnumMember> members) const {
  std::string names;
  for (const EnumMember& member : members) {
    // A text is matched by name, anything else by value. Names gather only while nothing matches,
    // so the complaint lists them all.
    if (mValue->is_string() ? AsText() == member.name : *mValue == member.value) return member.value;
    names += names.empty() ? "one of " : ", ";
    names += member.name;
  }
  Fail(names);
}

Color DataNode::AsColor() const {
  if (mValue->is_string()) {
    if (const std::optional<Color> color = ParseHexColor(AsText())) return *color;
    Fail("#rrggbb or #rrggbbaa");
  }
  // A list of three numbers leaves alpha at 1.
  std::array<float, 4> channels{1.f, 1.f, 1.f, 1.f};
  AsFloats(channels, 3);
  return {channels[0], channels[1], channels[2], channels[3]};
}

void DataNode::AsFloats(std::span<float> out, size_t required) const {
  if (!mValue->is_array() || Size() < required || Size() > out.size()) {
    Fail(fmt::format("a list of {} numbers", out.size()));
  }
  for (size_t i = 0; i < Size(); ++i) out[i] = (*this)[i].AsFloat();
}

Ref<Object> DataNode::AsObject(const TypeInfo& type) const {
  return IsNull() ? nullptr : mContext->FindObject(AsText(), type);
}

AssetPtr<Asset> DataNode::AsAsset(const TypeInfo& type) const {
  if (IsNull()) return nullptr;
  AssetPtr<Asset> asset = mContext->FindAsset(*mValue);
  if (!asset->Type().IsA(type)) {
    throw DataError(fmt::format("'{}' is a {}, not a {}", asset->Name(), asset->Type().name, type.name));
  }
  return asset;
}

size_t DataNode::Size() const {
  if (!mValue->is_array() && !IsEmptyTable(*mValue)) Fail("a list");
  return mValue->size();
}

DataNode DataNode::operator[](size_t index) const { return {mValue->at(index), *mContext}; }

void DataNode::ReadFields(const std::function<void(FieldVisitor&)>& visit, std::string_view ignored) const {
  if (IsEmptyTable(*mValue)) return;
  if (!mValue->is_object()) Fail("a record");

  std::vector<std::string_view> known{ignored};
  FunctionVisitor reader([&](std::string_view name, void* field, const FieldVisitor::Operations& operations) {
    known.push_back(name);
    const auto member = mValue->find(name);
    // A field that the data leaves out keeps the value it has.
    if (member == mValue->end()) return;
    try {
      operations.read(field, {*member, *mContext});
    } catch (const DataError& error) {
      throw DataError(fmt::format("field '{}': {}", name, error.what()));
    }
  });
  visit(reader);

  // This must follow the visit, which fills `known`; before it every member would look unknown.
  for (const auto& member : mValue->items()) {
    if (std::ranges::find(known, member.key()) == known.end()) {
      throw DataError(fmt::format("there is no field '{}'", member.key()));
    }
  }
}

// Both visits must name the same fields in the same order, since only position pairs them.
// RemapField passes one visit as both; source and target are then the same address, so nothing is
// assigned and only references change.
void CopyFields(const std::function<void(FieldVisitor&)>& original,
                const std::function<void(FieldVisitor&)>& copy, const ObjectMap& copies) {
  std::vector<const void*> sources;
  FunctionVisitor collector(
      [&](std::string_view, void* field, const FieldVisitor::Operations&) { sources.push_back(field); });
  original(collector);

  size_t next = 0;
  FunctionVisitor copier([&](std::string_view, void* field, const FieldVisitor::Operations& operations) {
    operations.copy(field, sources.at(next++), copies);
  });
  copy(copier);
}

}  // namespace zambro
