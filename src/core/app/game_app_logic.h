// The random generator that the rules, the interface and the shop share, and what is built on it.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "core/collections/shared_list.h"
#include "platform/device/random.h"

namespace zambro {

class GameAppLogic {
 public:
  static RandomGenerator& Random();
  // Starts a new sequence from a number of the old one.
  static void RandomSeed() { Random() = RandomGenerator(Random().NextBits()); }

  // From 0 up to but without `max`; 0 when that is 0.
  static int32_t Next(int32_t max);
  // From 0 up to but without 1.
  static float NextFloat();

  template <class T>
  static void ShuffleSharedList(SharedList<T>& list) {
    Permute(list.Count(), [&list](int32_t a, int32_t b) { std::swap(list.begin()[a], list.begin()[b]); });
  }

  // Shuffles parallel arrays alike. None may be shorter than the first.
  template <class T>
  static void Shuffle(const SharedList<std::span<T>>& arrays) {
    Permute(static_cast<int32_t>(arrays[0].size()), [&arrays](int32_t a, int32_t b) {
      for (const std::span<T> array : arrays) std::swap(array[a], array[b]);
    });
  }

  // The default value for an empty list.
  template <class T>
  static T RandomElement(const SharedList<T>& list) {
    return list[Next(list.Count())];
  }

  // 32 lower-case hexadecimal digits.
  static std::string GenerateUniqueID() { return rng::UniqueId(); }

 private:
  template <class Swap>
  static void Permute(int32_t count, const Swap& swap) {
    for (int32_t n = count; n > 1; --n) swap(Next(n), n - 1);
  }
};

}  // namespace zambro
