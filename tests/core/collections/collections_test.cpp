/*
 * Exercises the small containers on their edge cases: bad indices, reuse through pools, stable
 * sorting, replaced keys and a queue between two threads. Apart from the queue test everything
 * runs on one thread.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/collections/cache_list.h"
#include "core/collections/lock_free_queue.h"
#include "core/collections/safe_dictionary.h"
#include "core/collections/shared_list.h"
#include "platform/device/random.h"

namespace zambro {
namespace {

using testing::ElementsAre;

TEST(SharedList, IgnoresIndicesOutOfRange) {
  const auto list = SharedList<int>::GetList();
  list->RemoveAt(0);
  EXPECT_FALSE(list->Remove(0));
  // An insert is accepted from 0 up to the size, so 2, then 2 3, then 1 2 3. Index 4 with three
  // elements and index -1 change nothing.
  list->Insert(0, 2);
  list->Insert(1, 3);
  list->Insert(0, 1);
  list->Insert(4, 9);
  list->Insert(-1, 9);
  list->Add(2);
  // Add has made it 1 2 3 2, and Remove takes out only the first match, leaving 1 3 2.
  EXPECT_TRUE(list->Remove(2));
  EXPECT_THAT(std::vector(list->begin(), list->end()), ElementsAre(1, 3, 2));
  // A read out of range gives a default value, which looks just like a stored 0. Contains is the
  // way to tell, and it finds none.
  EXPECT_EQ((*list)[-1], 0);
  EXPECT_EQ((*list)[3], 0);
  EXPECT_FALSE(list->Contains(0));
}

TEST(SharedList, ReusesListsAndBuffers) {
  auto list = SharedList<int>::GetList();
  list->Add(0);
  const std::span<int> firstBuffer = list->buffer();
  EXPECT_EQ(firstBuffer.size(), 8u);
  // Together with the first 0 this makes 257 elements, one more than 256, so the buffer has
  // doubled from 8 up to 512.
  for (int i = 1; i <= 256; ++i) list->Add(i);
  EXPECT_EQ(list->buffer().size(), 512u);
  EXPECT_EQ((*list)[7], 7);

  const SharedList<int>* firstList = list.get();
  SharedList<int>::PutList(list);
  list = SharedList<int>::GetList();
  // The pool hands out the very list just returned, but without a buffer. The first Add then
  // fetches the buffer of 8 that was given up when the list grew.
  EXPECT_EQ(list.get(), firstList);
  EXPECT_TRUE(list->buffer().empty());
  list->Add(5);
  EXPECT_EQ(list->buffer().data(), firstBuffer.data());
  // The old values 1 to 7 have been wiped from the reused buffer.
  EXPECT_THAT(list->buffer(), ElementsAre(5, 0, 0, 0, 0, 0, 0, 0));
}

TEST(SharedList, ThePoolHoldsOnToNoElements) {
  const auto element = std::make_shared<int>();
  {
    const auto list = SharedList<std::shared_ptr<int>>::GetList();
    // Ten elements outgrow a buffer of 8, and one is then removed, so references could linger in
    // the old buffer, in the vacated slot or in the returned list.
    for (int i = 0; i < 10; ++i) list->Add(element);
    list->RemoveAt(9);
  }
  EXPECT_EQ(element.use_count(), 1);
}

TEST(SharedList, SortsStably) {
  RandomGenerator random(3);
  for (int size = 0; size < 40; ++size) {
    SharedList<int> list;
    for (int i = 0; i < size; ++i) list.Add(random.Range(0, 100));
    std::vector<int> expected(list.begin(), list.end());
    // Only the tens are compared, so 41 and 47 are equal and must keep their order.
    std::ranges::stable_sort(expected, {}, [](int value) { return value / 10; });
    list.Sort([](int left, int right) { return left / 10 - right / 10; });
    EXPECT_EQ(std::vector(list.begin(), list.end()), expected);
  }
}

TEST(CacheList, GivesObjectsBackLastInFirstOutAsTheyWere) {
  CacheList<int> cache(4);
  std::vector<std::unique_ptr<int>> used;
  for (const int value : {1, 2}) *used.emplace_back(cache.Get()) = value;
  // Put takes over the objects and empties the vector.
  cache.Put(used);
  EXPECT_TRUE(used.empty());
  // The 2 went in last and comes out first, with its value not reset. After Clear a new object
  // starts at 0.
  EXPECT_EQ(*cache.Get(), 2);
  cache.Clear();
  EXPECT_EQ(*cache.Get(), 0);
}

TEST(SafeDictionary, ReplacesInPlace) {
  SafeDictionary<char, int> dictionary;
  dictionary.Set('b', 1);
  dictionary.Set('a', std::nullopt);
  dictionary.Set('b', 2);
  EXPECT_EQ(dictionary['b'], 2);
  // A missing key reads the same as one stored with nullopt. Only the iteration shows that 'a' is
  // an entry, behind 'b', which kept its place when it was replaced.
  EXPECT_EQ(dictionary['z'], std::nullopt);
  EXPECT_THAT(std::vector(dictionary.begin(), dictionary.end()),
              ElementsAre(testing::Key('b'), testing::Key('a')));
}

TEST(LockFreeQueueThread, HandsOverEverythingInOrderThroughASmallRing) {
  constexpr int kItems = 200;
  // The ring is far smaller than the 200 items, so Enqueue has to wait for room instead of
  // dropping any. The queue is declared before the thread, which is joined first on the way out.
  LockFreeQueue<int> queue(3);
  const std::jthread producer([&queue] {
    // Counting starts at 1 because Dequeue returns 0 for an empty queue.
    for (int i = 1; i <= kItems; ++i) queue.Enqueue(i);
  });
  for (int expected = 1; expected <= kItems; std::this_thread::yield()) {
    if (const int item = queue.Dequeue(); item != 0) {
      EXPECT_EQ(item, expected++);
    }
  }
}

}  // namespace
}  // namespace zambro
