// The game's constants, from the table "define".
#pragma once

#include <cstdint>
#include <string_view>

namespace zambro {

class GameDefine {
 public:
  // All 0 until the tables have loaded.
  static inline int32_t CoinsInit = 0;
  static inline int32_t CoinsDaily = 0;
  static inline int32_t CoinsAds = 0;
  static inline int32_t dragForce = 0;

  // 0 when the row is missing or its value is not an integer.
  static int32_t GetInt(int32_t id);

  // The table loader calls this once every table is loaded.
  static void OnGameStart();

  static bool StringCompare(std::string_view a, std::string_view b) { return a == b; }
};

}  // namespace zambro
