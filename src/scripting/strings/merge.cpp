// string.merge: fills a template such as "{0} has {1:D3} of {2:X}".

#include <stdexcept>

#include "platform/base/scope_exit.h"
#include "platform/text/format.h"
#include "scripting/script_api.h"
#include "scripting/strings/leading_digits.h"
#include "scripting/strings/merge_builder.h"
#include "scripting/strings/string_extensions.h"

namespace zambro {
namespace {

// For example, "{1:D3}" gives index 1, kind D and width 3, and "{0}" leaves the kind as text.
struct Placeholder {
  int32_t index = 0;
  MergeArg kind = MergeArg::S;
  int32_t width = 0;
};

// `offset` is the position of the brace counted from 1: the stray brace in "ab}" is reported at 3.
[[noreturn]] void Fail(size_t offset, std::string_view reason) {
  throw std::invalid_argument(Format("string.merge error {0} : {1}", offset, reason));
}

// `rest` starts just after the opening brace, which is at `offset` - 1 in the template.
Placeholder TakePlaceholder(std::string_view& rest, size_t offset) {
  const auto takeByte = [&rest, offset] {
    if (rest.empty()) Fail(offset, "not match }");
    const char byte = rest.front();
    rest.remove_prefix(1);
    return byte;
  };

  // Noted before the digits are taken, because TakeLeadingDigits gives 0 both for "{0}" and for no
  // digits at all. Thus "{}" fails with "bad arg index", while "{a}" already fails at the
  // character test.
  const bool hasIndex = StartsWithDigit(rest);
  Placeholder placeholder{TakeLeadingDigits(rest)};
  const char afterIndex = takeByte();
  if (afterIndex != '}' && afterIndex != ':') Fail(offset, "bad digit char");
  if (!hasIndex) Fail(offset, "bad arg index");
  if (afterIndex == '}') return placeholder;

  switch (takeByte()) {
    case 'D':
    case 'd': placeholder.kind = MergeArg::D; break;
    case 'X': placeholder.kind = MergeArg::X; break;
    case 'x': placeholder.kind = MergeArg::x; break;
    default: Fail(offset, "bad arg format");
  }
  // Without digits the width is 0, so "{0:D}" is valid and pads nothing.
  placeholder.width = TakeLeadingDigits(rest);
  if (takeByte() != '}') Fail(offset, "bad digit char of size");
  return placeholder;
}

// The values follow the template, either as arguments or as one table.
void AppendValue(lua_State* L, StringMergeHelper& builder, const Placeholder& placeholder) {
  if (ArgCount() == 2 && IsTable(2)) {
    // Placeholders count from 0 and the table from 1. The sum is made as a double because a
    // saturated index plus one would overflow an int32_t.
    lua_pushnumber(L, placeholder.index + 1.0);
    lua_rawget(L, 2);
    builder.AppendArg(-1, placeholder.kind, placeholder.width);
    lua_pop(L, 1);
  } else if (placeholder.index < ArgCount() - 1) {
    builder.AppendArg(placeholder.index + 2, placeholder.kind, placeholder.width);
  }
}

// Copies the text between braces and handles one brace per round. `rest` shrinks in every round,
// so the search never meets the same brace twice.
void Fill(lua_State* L, StringMergeHelper& builder, std::string_view pattern) {
  std::string_view rest = pattern;
  for (size_t at = 0; (at = rest.find_first_of("{}")) != std::string_view::npos;) {
    const char brace = rest[at];
    builder.Append(rest.substr(0, at));
    rest.remove_prefix(at + 1);

    const size_t offset = pattern.size() - rest.size();
    // A doubled brace stands for itself: in "a{{b" the first is dropped, the second is appended,
    // and the search goes on at "b".
    if (rest.starts_with(brace)) {
      builder.Append(rest.substr(0, 1));
      rest.remove_prefix(1);
    } else if (brace == '}') {
      Fail(offset, "bad escape }");
    } else {
      AppendValue(L, builder, TakePlaceholder(rest, offset));
    }
  }
  builder.Append(rest);
}

}  // namespace

int LuaToCString::merge(lua_State* L) {
  if (ArgCount() == 0) return 0;

  // A finalizer that merges can run inside any call of Lua that allocates; it gets a builder of its own.
  static StringMergeHelper mergeTool;
  static bool isToolInUse = false;
  std::optional<StringMergeHelper> spare;
  // The exchange returns the old flag, so the outermost call gets the shared builder and a nested
  // one gets `spare`.
  StringMergeHelper& builder = std::exchange(isToolInUse, true) ? spare.emplace() : mergeTool;
  // Runs on a normal return and on an exception from Fail alike, so the next merge starts empty. A
  // nested call leaves the flag true, since the outer call is still using `mergeTool`; the outer
  // one, without a spare, clears it.
  const ScopeExit dispose([&] {
    builder.Reset();
    isToolInUse = spare.has_value();
  });

  Fill(L, builder, Get<std::string_view>(1));
  builder.Build(L);
  return 1;
}

}  // namespace zambro
