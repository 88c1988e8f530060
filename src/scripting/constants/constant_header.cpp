/*
 * Turns a header's text into named numbers and copies them into a script table. LoadXCode drives
 * it: Parse scans the text and reads the tokens from front to back, storing each constant as it
 * goes, and Register then adds them to the table. A value may use a name only after its
 * definition, since terms are looked up among the constants stored so far.
 */
#include "scripting/constants/constant_header.h"

#include <stdexcept>

#include "resources/store/pkg_bundle_mgr.h"
#include "scripting/script_api.h"

namespace zambro {

using constant_header::Fail;
using constant_header::TokenData;
using enum constant_header::TokenType;

namespace {

constexpr const char* kMissingToken = "missing token.";

}  // namespace

void LuaRgsXCode::Parse(std::string_view text) {
  m_Tokens = constant_header::Scan(text);
  m_TokenPos = 0;
  while (Peek() != None) {
    if (Skip(Define)) {
      ReadDefine();
    } else if (Skip(Enum)) {
      ReadEnum();
    } else {
      Fail("bad token.");
    }
  }
}

void LuaRgsXCode::Register(const LuaRgsTableX& table) const {
  for (const auto& [name, value] : m_kValues) table.Add(name, value);
}

// Moves on only on a match, and no caller asks it to skip None, so the position never passes the
// last token.
bool LuaRgsXCode::Skip(TokenType type) {
  if (Peek() != type) return false;
  ++m_TokenPos;
  return true;
}

const TokenData& LuaRgsXCode::Expect(TokenType type, const char* failure) {
  if (!Skip(type)) Fail(failure);
  return m_Tokens[m_TokenPos - 1];
}

void LuaRgsXCode::ReadDefine() {
  const std::string_view name = Expect(Name, kMissingToken).mName;
  // In "#define A 5 - 2" the first term is 5 and the second takes its own sign, -2, giving 3. Line
  // ends leave no token, so the value ends at the first token that is not a sign.
  double value = ReadTerm();
  while (Peek() == Add || Peek() == Sub) value += ReadTerm();
  Skip(Comma);
  Store(name, value);
}

void LuaRgsXCode::ReadEnum() {
  Skip(Name);
  Expect(LCurly, kMissingToken);
  // After "A = 5, B" the running value is 6, which B takes.
  for (double runningValue = 0; !Skip(RCurly);) runningValue = ReadEnumItem(runningValue) + 1;
  Expect(Semi, kMissingToken);
}

double LuaRgsXCode::ReadEnumItem(double runningValue) {
  const std::string_view name = Expect(Name, "bad enum value name.").mName;
  double value = runningValue;
  if (Skip(Eq)) {
    // The end of the text stops the loop below too, as ReadTerm fails on None.
    value = ReadTerm();
    while (Peek() != Comma && Peek() != RCurly) value += ReadTerm();
  } else if (!Skip(Comma) && Peek() != RCurly) {
    Fail("bad enum");
  }
  Skip(Comma);
  Store(name, value);
  return value;
}

double LuaRgsXCode::ReadTerm() {
  const bool isNegative = Skip(Sub);
  if (!isNegative) Skip(Add);

  const TokenData& token = Expect(Peek() == Name ? Name : Digit, "bad value token.");
  double value = token.mValue;
  if (token.mType == Name) {
    const auto found = m_kValues.find(token.mName);
    if (found == m_kValues.end()) throw std::out_of_range("there is no constant " + std::string(token.mName));
    value = found->second;
  }
  return isNegative ? 0 - value : value;  // Never a negative zero.
}

void LuaRgsXCode::Store(std::string_view name, double value) {
  // #define lines and enums share one set of names, so a name used in both fails as well.
  if (!m_kValues.emplace(name, value).second) Fail("dup name.");
}

int LuaToXCode::LoadXCode(lua_State*) {
  const auto table = Get<LuaRgsTableX>(1);
  const auto file = Get<std::optional<std::string>>(2);
  const std::optional<std::string> text =
      table && file ? PkgBundleMgr::ABLoadText(*file, ".txt") : std::nullopt;
  if (!text) return Put(false);

  LuaRgsXCode header;
  // Parsing finishes before anything is registered, so a header with an error leaves the table
  // unchanged.
  header.Parse(*text);
  header.Register(table);
  return Put(true);
}

}  // namespace zambro
