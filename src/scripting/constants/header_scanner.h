// Cuts a C-style header of constants into tokens.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zambro::constant_header {

enum class TokenType : int32_t {
  None,
  Define,
  Enum,
  Name,
  Digit,
  Eq,
  Add,
  Sub,
  Mul,
  Div,
  Semi,
  Comma,
  LCurly,
  RCurly
};

struct TokenData {
  TokenType mType = TokenType::None;
  double mValue = 0;
  std::string_view mName;  // Views the header's text.
};

// The last token is None. Characters that have no meaning here, brackets among them, are passed over.
std::vector<TokenData> Scan(std::string_view text);

// Logs the reason and throws it.
[[noreturn]] void Fail(const char* reason);

}  // namespace zambro::constant_header
