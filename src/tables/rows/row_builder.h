// Turns the rows of a raw table into row objects, and reads their cells by type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/reader/raw_table.h"
#include "tables/rows/shared_values.h"
#include "tables/rows/table_registry.h"

namespace zambro {

class MBContext {
 public:
  // Null when the descriptor has one column where a group was expected.
  template <class T>
  using MultiArray = std::optional<std::vector<SharedArray<T>>>;

  // Rows are built only between these two, while the shared caches exist.
  static void LoadEnter();
  static void LoadLeave();

  // Reads a table from the store, for Load().
  bool Init(const std::string& uri);
  // Replaces the table's rows or, once the start-up load has finished, merges into them.
  void Load();
  // The same from a table that is already read.
  bool Load(std::string_view name, const RawTable& tb);
  void Load(const MBInfo& table, const RawTable& tb);

  // `m` is a position in the table's MBInfo::mapping. A missing column or cell reads as the empty value, and
  // so does a group of same-named columns in the getters of single values.
  int32_t GetInt32(size_t m) const;
  uint32_t GetUInt32(size_t m) const;
  uint64_t GetUlong(size_t m) const;
  float GetSingle(size_t m) const;
  SharedText GetString(size_t m) const;

  // One column is cut at each "#"; a group gives one element for each of its columns.
  SharedArray<int32_t> GetArrayInt32(size_t m) const;
  SharedArray<float> GetArraySingle(size_t m) const;
  SharedArray<SharedText> GetArrayString(size_t m) const;

  // One array for each column of a group.
  MultiArray<int32_t> GetMultiArrayInt32(size_t m) const;
  MultiArray<float> GetMultiArraySingle(size_t m) const;
  MultiArray<SharedText> GetMultiArrayString(size_t m) const;

  // Four characters that start with a letter are a code: one byte each, the first highest.
  static int32_t ParseInt(std::string_view cell);
  static uint32_t ParseUInt(std::string_view cell);
  static uint64_t ParseUlong(std::string_view cell);
  static float ParseFloatFull(std::string_view cell);

 private:
  void BuildRows(const RawTable& tb);
  void MapColumns(const FieldSet& fields);
  std::span<const Field> GetColumns(size_t m) const;
  std::string_view GetLine(const Field& column) const;
  std::string_view GetData(size_t m) const;

  template <class T>
  SharedArray<T> GetArray(size_t m) const;
  template <class T>
  MultiArray<T> GetMultiArray(size_t m) const;

  const MBInfo* info = nullptr;
  std::unique_ptr<RawTable> mRawTable;          // From Init until Load.
  std::vector<std::span<const Field>> mapping;  // For each position, the table's columns of that name.
  const RawLine* mRawLine = nullptr;
};

}  // namespace zambro
