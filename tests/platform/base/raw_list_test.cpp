/*
 * Checks how raw lists grow, reuse and free their native memory, and how they treat bad indices
 * and sizes.
 */
#include "platform/base/raw_list.h"

#include <gtest/gtest.h>

#include "platform/device/native_memory.h"

namespace zambro {
namespace {

// The count is shared by all raw lists, so tests compare it with an earlier reading.
int32_t BytesHeld() { return NativeMemory::TypeInfos(NativeMemoryType::RawList).size; }

TEST(RawList, DoublesFrom32AndFreesItsBlock) {
  const int32_t before = BytesHeld();
  {
    RawListVector3 list;
    list.Add({0.f, 1.f, 2.f});
    EXPECT_EQ(BytesHeld() - before, 32 * 12 + 8);
    // These make 33 elements, one more than the first block holds.
    for (int i = 0; i < 32; ++i) list.Add(list[0]);
    EXPECT_EQ(BytesHeld() - before, 64 * 12 + 8);
    const RawListVector3 moved = std::move(list);
    EXPECT_EQ(moved[31], Vec3(0.f, 1.f, 2.f));
  }
  EXPECT_EQ(BytesHeld(), before);
}

TEST(RawList, ResetKeepsABlockThatIsLargeEnough) {
  RawListVector2 list;
  list.Reset(std::vector<Vec2>{{1.f, 2.f}, {3.f, 4.f}});
  list.Reset(-1);
  EXPECT_EQ(list.size(), 0);
  // Growing back within the block shows the old elements again, so the 3 becomes 13.
  list.Reset(2);
  list.AddX(1, 10.f);
  // The refused size must leave the list as it was, which the copy below shows.
  EXPECT_THROW(list.Reset(INT32_MAX), std::length_error);

  RawListVector2 copy;
  copy.Reset(list);
  EXPECT_EQ(copy.size(), 2);
  EXPECT_EQ(copy[1], Vec2(13.f, 4.f));
}

TEST(RawList, IgnoresIndicesOutsideIt) {
  RawListColor32 list;
  list.Add({1, 2, 3, 4});
  for (const int index : {-1, 1}) {
    list.Set(index, {9, 9, 9, 9});
    EXPECT_EQ(list[index], Color32{});
  }
  EXPECT_EQ(list[0], (Color32{1, 2, 3, 4}));
}

}  // namespace
}  // namespace zambro
