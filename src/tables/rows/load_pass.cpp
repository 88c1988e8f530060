/*
 * Makes the shared texts and arrays of a load and remembers them by the text of their cell. A
 * lookup uses the caller's view, and only a miss copies that text into the chunk heap as a key.
 * Array elements go through Parse, so text elements are shared through the string cache as well.
 */
#include "tables/rows/load_pass.h"

#include <concepts>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tables/reader/cell_numbers.h"
#include "tables/rows/row_builder.h"

namespace zambro {
namespace {

// In UTF-16 units. Longer texts rarely repeat.
constexpr size_t kLongestCachedText = 16;

}  // namespace

LoadPass::LoadPass() {
  mStringCache.reserve(kStringCacheSize);
  // Unfolds the tuple so that each array cache reserves its own size up front, which spares
  // rehashing while it fills.
  std::apply([](auto&... parser) { (parser.cache.reserve(parser.cacheSize), ...); }, parsers);
}

template <class T>
T LoadPass::Parse(std::string_view cell) {
  if constexpr (std::same_as<T, int32_t>) {
    return MBContext::ParseInt(cell);
  } else if constexpr (std::same_as<T, float>) {
    return MBContext::ParseFloatFull(cell);
  } else {
    // A backslash-n stays as written here, unlike in GetString.
    return CacheString(cell);
  }
}

template <class T>
SharedArray<T> LoadPass::ParseArray(std::string_view cell) {
  // An empty cell is an array without elements; cutting it would not say the same.
  if (cell.empty()) return {};
  auto& cache = std::get<ParserArray<T>>(parsers).cache;
  if (const auto known = cache.find(cell); known != cache.end()) return known->second;

  std::vector<T> items;
  // The separator is a single char without a closing zero, so the view needs the explicit length
  // 1. For whole numbers, 1#2# gives 1, 2 and 0.
  for (const std::string_view piece : text::Split(cell, {&cells::kArraySeparator, 1})) {
    items.push_back(Parse<T>(piece));
  }
  return cache.emplace(KeepKey(cell), std::move(items)).first->second;
}

SharedText LoadPass::CacheString(std::string_view cell) {
  if (cell.empty()) return {};
  // Long texts get a value of their own and take up no room in the cache.
  if (text::Utf16Length(cell) > kLongestCachedText) return SharedText(cell);
  if (const auto known = mStringCache.find(cell); known != mStringCache.end()) return known->second;
  return mStringCache.emplace(KeepKey(cell), cell).first->second;
}

// The sizes are no limits: a cache keeps growing past its size, and the 12001st int array merely
// causes a message.
void LoadPass::ReportOverflow() const {
  const auto report = [](const auto& parser) {
    if (parser.cache.size() <= parser.cacheSize) return;
    engine_log::Error(Format("MB数组缓存不够用了，修改：{0}, {1} > {2}", parser.typeName, parser.cache.size(),
                             parser.cacheSize));
  };
  std::apply([&report](const auto&... parser) { (report(parser), ...); }, parsers);

  if (mStringCache.size() > kStringCacheSize) {
    engine_log::Error(Format("MB的string缓存不够用了，修改：{0}, {1} > {2}", "String", mStringCache.size(),
                             kStringCacheSize));
  }
}

// The cell points into a table that is dropped before the pass ends, so a key must not refer to
// it.
std::string_view LoadPass::KeepKey(std::string_view cell) {
  const std::span<char> copy = mChunkHeap.Copy(cell);
  return {copy.data(), copy.size()};
}

// The template bodies are in this source file, so other files can link only against the types
// listed here.
template int32_t LoadPass::Parse(std::string_view);
template float LoadPass::Parse(std::string_view);
template SharedText LoadPass::Parse(std::string_view);
template SharedArray<int32_t> LoadPass::ParseArray(std::string_view);
template SharedArray<float> LoadPass::ParseArray(std::string_view);
template SharedArray<SharedText> LoadPass::ParseArray(std::string_view);

}  // namespace zambro
