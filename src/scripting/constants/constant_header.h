// Lets scripts share the numbers of a C-style header: its #define lines and its enum blocks.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text/strings.h"
#include "scripting/constants/header_scanner.h"

struct lua_State;

namespace zambro {

class LuaRgsTableX;

// A value is a sum of numbers and earlier names. There is no other arithmetic: "1 << 2" is 3 in an enum.
class LuaRgsXCode {
 public:
  // Throws at the first error.
  void Parse(std::string_view text);
  // Stores the constants in the table, raw.
  void Register(const LuaRgsTableX& table) const;

 private:
  using TokenType = constant_header::TokenType;

  TokenType Peek() const { return m_Tokens[m_TokenPos].mType; }
  bool Skip(TokenType type);
  const constant_header::TokenData& Expect(TokenType type, const char* failure);

  void ReadDefine();
  void ReadEnum();
  double ReadEnumItem(double runningValue);
  double ReadTerm();
  void Store(std::string_view name, double value);

  std::vector<constant_header::TokenData> m_Tokens;
  size_t m_TokenPos = 0;
  StringMap<double> m_kValues;
};

class LuaToXCode {
 public:
  // (table, file): false when either is missing or there is no such header.
  static int LoadXCode(lua_State* L);
};

}  // namespace zambro
