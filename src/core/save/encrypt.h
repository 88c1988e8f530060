// Scrambles saved texts, so that an editor does not show them. It keeps no secret.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zambro {

class Encrypt {
 public:
  // Returns the mode byte to store before `bytes`. It is 0 only for the empty text, which is not stored.
  static uint8_t EncryptString(std::string_view text, std::string& bytes);
  // Takes the mode byte and the bytes after it. What does not unscramble to UTF-8 is logged, and gives the
  // empty text.
  static std::string DecryptString(std::string_view block);
  // Logs each random byte that does not come back as it was.
  static void TestDecrypt();
};

}  // namespace zambro
