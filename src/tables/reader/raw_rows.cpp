/*
 * Collects the parser's calls into a linked list of rows, whose records and texts all lie in one
 * heap. Further files append to the same list.
 */
#include "tables/reader/raw_rows.h"

#include <algorithm>
#include <functional>

namespace zambro {

void RawRows::Dispose() {
  mHead = mTail = mLine = nullptr;
  mCount = 0;
  mHeap.Clear();
}

void RawRows::ReadRows(std::string_view text, size_t fieldCount, int titleLines) {
  mFieldCount = fieldCount;
  mTitleSize = titleLines;
  // Must come before Parse, since AppendText writes to mLine, and the line needs slots for this
  // text's fieldCount.
  StartLine();
  Parse(mHeap.Copy(text));
}

void RawRows::AppendText(RawText cell) {
  if (mLine->mCount < mFieldCount) mLine->mTexts[mLine->mCount++] = cell;
}

void RawRows::AppendLine() {
  const bool isTitle = mTitleSize > 0;
  if (isTitle) --mTitleSize;
  if (isTitle || std::all_of(mLine->mTexts, mLine->mTexts + mLine->mCount, std::mem_fn(&RawText::IsEmpty))) {
    // A dropped line is not linked; its record and slots serve the next line.
    mLine->mCount = 0;
    return;
  }
  (mTail != nullptr ? mTail->mNext : mHead) = mLine;
  mTail = mLine;
  ++mCount;
  StartLine();
}

void RawRows::StartLine() {
  mLine = mHeap.New<RawLine>(1).data();
  mLine->mTexts = mHeap.New<RawText>(mFieldCount).data();
}

}  // namespace zambro
