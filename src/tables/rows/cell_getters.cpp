// The typed reads of MBContext.
#include <stdexcept>
#include <utility>

#include "core/logging/log.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tables/reader/cell_numbers.h"
#include "tables/rows/load_pass.h"
#include "tables/rows/row_builder.h"

namespace zambro {
namespace {

constexpr size_t kCodeLength = 4;
constexpr int kCodeShift = 8;

// One pass serves every context. It holds a value only between LoadEnter and LoadLeave.
std::optional<LoadPass>& PassSlot() {
  static std::optional<LoadPass> pass;
  return pass;
}

LoadPass& Pass() {
  if (!PassSlot()) throw std::logic_error("cells are read outside a load pass");
  return *PassSlot();
}

// Packs the UTF-16 units from the top byte down: hfoo becomes 0x68666F6F. Any other length, or a
// first character that is not a letter, gives null, and the caller reads the cell as a number.
std::optional<int32_t> ParseFourCharacterCode(std::string_view cell) {
  if (std::string_view rest = cell; cell.empty() || !text::IsLetter(text::TakeCodePoint(rest)))
    return std::nullopt;
  const std::u16string units = text::ToUtf16(cell);
  if (units.size() != kCodeLength) return std::nullopt;
  uint32_t code = 0;
  for (const char16_t unit : units) code = code << kCodeShift | unit;
  return static_cast<int32_t>(code);
}

}  // namespace

// Entering again discards the current pass and starts with empty caches.
void MBContext::LoadEnter() { PassSlot().emplace(); }

void MBContext::LoadLeave() {
  // The report reads the caches, so it has to come before the reset. Leaving without a pass does
  // nothing.
  if (PassSlot()) Pass().ReportOverflow();
  PassSlot().reset();
}

int32_t MBContext::ParseInt(std::string_view cell) {
  // The code is tried first: abcd is a code, 12ab starts with a digit and reads as 12, and abc is
  // too short and reads as 0.
  return ParseFourCharacterCode(cell).value_or(cells::SignedDigits(cell));
}

uint32_t MBContext::ParseUInt(std::string_view cell) { return cells::LeadingDigits<uint32_t>(cell); }

uint64_t MBContext::ParseUlong(std::string_view cell) { return cells::LeadingDigits<uint64_t>(cell); }

// Text that does not parse as a number reads as 0.
float MBContext::ParseFloatFull(std::string_view cell) { return text::ParseFloat(cell).value_or(0.f); }

std::span<const Field> MBContext::GetColumns(size_t m) const {
  return m < mapping.size() ? mapping[m] : std::span<const Field>();
}

std::string_view MBContext::GetLine(const Field& column) const {
  const RawText* cell = mRawLine->GetText(column.Index);
  return cell != nullptr ? cell->View() : std::string_view();
}

// Gives text only when exactly one column has the name. No column and a group both give the empty
// text, which the number getters read as 0.
std::string_view MBContext::GetData(size_t m) const {
  const auto columns = GetColumns(m);
  return columns.size() == 1 ? GetLine(columns.front()) : std::string_view();
}

int32_t MBContext::GetInt32(size_t m) const { return ParseInt(GetData(m)); }

uint32_t MBContext::GetUInt32(size_t m) const { return ParseUInt(GetData(m)); }

uint64_t MBContext::GetUlong(size_t m) const { return ParseUlong(GetData(m)); }

float MBContext::GetSingle(size_t m) const { return ParseFloatFull(GetData(m)); }

SharedText MBContext::GetString(size_t m) const {
  // Text here proves that there is one column and that the row has its cell, so front() and the
  // pointer from GetText need no test below.
  if (GetData(m).empty()) return {};
  // The conversion changes the cell in the raw table itself, so the cache is keyed by the
  // converted text and a second read finds nothing left to convert.
  return Pass().CacheString(Parser::MakeNewline(*mRawLine->GetText(GetColumns(m).front().Index)));
}

// A single column holding 1#2#3 gives three elements through the cache. With a group, each column
// is read as one element and not cut, a missing cell adds an empty value, and the array is built
// anew for each row.
template <class T>
SharedArray<T> MBContext::GetArray(size_t m) const {
  const auto columns = GetColumns(m);
  if (columns.size() <= 1) return Pass().ParseArray<T>(GetData(m));

  std::vector<T> items;
  for (const Field& column : columns) items.push_back(Pass().Parse<T>(GetLine(column)));
  return SharedArray<T>(std::move(items));
}

SharedArray<int32_t> MBContext::GetArrayInt32(size_t m) const { return GetArray<int32_t>(m); }

SharedArray<float> MBContext::GetArraySingle(size_t m) const { return GetArray<float>(m); }

SharedArray<SharedText> MBContext::GetArrayString(size_t m) const { return GetArray<SharedText>(m); }

// Columns holding 1#2 and 3 give the arrays {1, 2} and {3}. No column at all gives an empty list,
// which differs from the null for a single column.
template <class T>
MBContext::MultiArray<T> MBContext::GetMultiArray(size_t m) const {
  const auto columns = GetColumns(m);
  if (columns.size() == 1) {
    FWDebugUtil::LogError("bad field config of multi array");
    return std::nullopt;
  }
  std::vector<SharedArray<T>> arrays;
  for (const Field& column : columns) arrays.push_back(Pass().ParseArray<T>(GetLine(column)));
  return arrays;
}

MBContext::MultiArray<int32_t> MBContext::GetMultiArrayInt32(size_t m) const {
  return GetMultiArray<int32_t>(m);
}

MBContext::MultiArray<float> MBContext::GetMultiArraySingle(size_t m) const {
  return GetMultiArray<float>(m);
}

MBContext::MultiArray<SharedText> MBContext::GetMultiArrayString(size_t m) const {
  return GetMultiArray<SharedText>(m);
}

}  // namespace zambro
