/*
 * Checks the shared random helpers with a fixed seed, and with empty input.
 */
#include "core/app/game_app_logic.h"

#include <array>
#include <set>

#include <gtest/gtest.h>

namespace zambro {
namespace {

TEST(GameAppLogic, AShuffleReachesEveryOrderAndKeepsParallelArraysTogether) {
  GameAppLogic::Random() = RandomGenerator(1);
  std::set<std::array<int, 3>> orders;
  for (int round = 0; round < 100; ++round) {
    std::array first{1, 2, 3};
    std::array second = first;
    SharedList<std::span<int>> arrays;
    arrays.Add(first);
    arrays.Add(second);
    GameAppLogic::Shuffle(arrays);
    // Equal arrays stay equal only if both are given the same permutation.
    EXPECT_EQ(first, second);
    orders.insert(first);
  }
  // Three elements have 3 * 2 * 1 = 6 orders, and the fixed seed makes the 100 rounds repeatable.
  EXPECT_EQ(orders.size(), 6);
}

TEST(GameAppLogic, AnEmptyListDrawsNothing) {
  SharedList<int> none;
  GameAppLogic::ShuffleSharedList(none);
  // With nothing to pick from, the result is a plain 0.
  EXPECT_EQ(GameAppLogic::RandomElement(none), 0);
  EXPECT_EQ(GameAppLogic::Next(0), 0);
}

}  // namespace
}  // namespace zambro
