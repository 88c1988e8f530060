/*
 * Checks that the running totals of native memory, overall and per type, rise by a block's size
 * plus its header, fall back when it is freed, and hold while two threads allocate and free at
 * once.
 */
#include "platform/device/native_memory.h"

#include <thread>

#include <gtest/gtest.h>

namespace zambro {
namespace {

using Info = NativeMemory::Info;

Info Plus(Info info, int32_t size, int32_t count) { return {info.size + size, info.count + count}; }

TEST(NativeMemory, CountsBlocksWithTheirHeaders) {
  const Info total = NativeMemory::allocTotalInfo();
  const Info streams = NativeMemory::TypeInfos(NativeMemoryType::Stream);
  void* typed = NativeMemory::AllocZero(100, NativeMemoryType::Stream);
  void* untyped = NativeMemory::Alloc(10, NativeMemoryType::Count);
  EXPECT_EQ(std::string(static_cast<char*>(typed), 100), std::string(100, '\0'));
  // 100 and 10 bytes make 110, and a header of 8 bytes on both blocks brings that to 126; the
  // typed block alone counts as 108.
  EXPECT_EQ(NativeMemory::allocTotalInfo(), Plus(total, 126, 2));
  EXPECT_EQ(NativeMemory::TypeInfos(NativeMemoryType::Stream), Plus(streams, 108, 1));

  NativeMemory::Free(typed);
  NativeMemory::Free(reinterpret_cast<intptr_t>(untyped));
  EXPECT_EQ(NativeMemory::allocTotalInfo(), total);
  EXPECT_EQ(NativeMemory::TypeInfos(NativeMemoryType::Stream), streams);
}

TEST(NativeMemory, IgnoresNullAndRefusesBadSizes) {
  const Info total = NativeMemory::allocTotalInfo();
  NativeMemory::Free(nullptr);
  // With its 8-byte header, INT32_MAX - 7 comes to one more than an int32_t holds, so it is
  // refused like -1, and the totals stay as they were.
  for (const int64_t size : {int64_t{-1}, int64_t{INT32_MAX} - 7, INT64_MAX}) {
    EXPECT_THROW(NativeMemory::Alloc(size, NativeMemoryType::None), std::length_error);
  }
  EXPECT_EQ(NativeMemory::allocTotalInfo(), total);
}

TEST(NativeMemoryThread, TotalsStayTrue) {
  const Info total = NativeMemory::allocTotalInfo();
  const auto churn = [] {
    for (int i = 0; i < 20'000; ++i)
      NativeMemory::Free(NativeMemory::Alloc(i % 50, NativeMemoryType::Stream));
  };
  std::thread other(churn);
  churn();
  other.join();
  EXPECT_EQ(NativeMemory::allocTotalInfo(), total);
}

}  // namespace
}  // namespace zambro
