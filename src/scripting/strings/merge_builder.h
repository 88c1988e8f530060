// Collects the result of string.merge in pages, so that one of up to a page needs no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/device/native_memory.h"

struct lua_State;

namespace zambro {

// As text, in decimal, or in hexadecimal of either case.
enum class MergeArg : int32_t { S, D, X, x };

class StringMergeHelper {
 public:
  StringMergeHelper();

  // Empties it, and frees every page but the first.
  void Reset();

  // These throw when the result would grow beyond all reason.
  void Append(std::string_view bytes);
  void AppendArg(int index, MergeArg kind, int32_t width);

  // Pushes the result.
  void Build(lua_State* L) const;

 private:
  void CreateNewPage();
  void AppendZeros(size_t count);
  void RequireRoom(size_t count) const;

  std::vector<NativePtr<char[]>> mPages;
  size_t mSize = 0;
};

}  // namespace zambro
