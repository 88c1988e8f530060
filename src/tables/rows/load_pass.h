// The caches of one run over the tables. Tables repeat the same short texts and array cells thousands of
// times, so each is made once and shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "tables/reader/chunk_heap.h"
#include "tables/rows/shared_values.h"

namespace zambro {

// T is int32_t, float or SharedText.
class LoadPass {
 public:
  LoadPass();

  // Reads a whole cell, or one element of an array cell.
  template <class T>
  T Parse(std::string_view cell);

  // A cell that ends in the separator has an empty last element.
  template <class T>
  SharedArray<T> ParseArray(std::string_view cell);

  SharedText CacheString(std::string_view cell);

  // Tells the engine's log of each cache that has outgrown the size it starts with.
  void ReportOverflow() const;

 private:
  // The keys lie in mChunkHeap, since they outlive the table they came from.
  template <class Value>
  using Cache = std::unordered_map<std::string_view, Value>;

  template <class T>
  struct ParserArray {
    std::string_view typeName;
    size_t cacheSize = 0;
    Cache<SharedArray<T>> cache;
  };

  static constexpr size_t kStringCacheSize = 15000;
  static constexpr size_t kIntArrayCacheSize = 12000;
  static constexpr size_t kOtherArrayCacheSize = 200;

  std::string_view KeepKey(std::string_view cell);

  MBTinyHeap mChunkHeap;
  Cache<SharedText> mStringCache;
  std::tuple<ParserArray<int32_t>, ParserArray<float>, ParserArray<SharedText>> parsers{
      {"Int32", kIntArrayCacheSize}, {"Single", kOtherArrayCacheSize}, {"String", kOtherArrayCacheSize}};
};

}  // namespace zambro
