// The rows of a table's text files, before any typing. The host's and the scripts' readers both build on it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "tables/reader/cell_parser.h"
#include "tables/reader/chunk_heap.h"

namespace zambro {

struct RawLine {
  // Null for a cell that the row does not have.
  RawText* GetText(size_t i) const { return i < mCount ? &mTexts[i] : nullptr; }
  const RawLine* GetNext() const { return mNext; }

  RawLine* mNext = nullptr;
  RawText* mTexts = nullptr;  // One slot for each field.
  size_t mCount = 0;
};

// Owns a copy of each text and cuts it in place, so no cell costs an allocation.
class RawRows : protected Parser {
 public:
  const RawLine* Head() const { return mHead; }
  int Count() const { return mCount; }

  // Every row and cell becomes invalid; the object can be loaded again.
  void Dispose();

 protected:
  // Adds the rows of one file. Title lines, empty lines and cells beyond the fields are dropped.
  void ReadRows(std::string_view text, size_t fieldCount, int titleLines);

 private:
  void AppendText(RawText cell) override;
  void AppendLine() override;
  void StartLine();

  MBTinyHeap mHeap;
  RawLine* mHead = nullptr;
  RawLine* mTail = nullptr;
  RawLine* mLine = nullptr;  // The one being read.
  size_t mFieldCount = 0;
  int mCount = 0;
  int mTitleSize = 0;  // The title lines still to drop.
};

}  // namespace zambro
