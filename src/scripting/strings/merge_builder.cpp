/*
 * Gathers text in pages of 4000 bytes and hands the joined result to Lua. `mSize` counts the bytes
 * of all pages, so it also gives the write position in the last one; the pages before that are
 * full. Numbers are formatted in a local array, and then their sign, zeros and digits go through
 * Append like other text. Build leaves the content in place, so Reset has to run before the next
 * result.
 */
#include "scripting/strings/merge_builder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "scripting/script_api.h"

namespace zambro {
namespace {

constexpr size_t kPageSize = 4000;
constexpr size_t kMaxResultSize = size_t{256} << 20;
constexpr size_t kMaxDigits = 32;

NativePtr<char[]> Allocate(size_t size) {
  return NativePtr<char[]>(
      static_cast<char*>(NativeMemory::Alloc(static_cast<int64_t>(size), NativeMemoryType::StringMerge)));
}

}  // namespace

StringMergeHelper::StringMergeHelper() { CreateNewPage(); }

void StringMergeHelper::Reset() {
  mPages.resize(1);
  mSize = 0;
}

void StringMergeHelper::CreateNewPage() { mPages.push_back(Allocate(kPageSize)); }

void StringMergeHelper::RequireRoom(size_t count) const {
  // Written as a subtraction, since `mSize + count` could wrap around. `mSize` never exceeds the
  // limit, so the difference can't wrap either.
  if (count > kMaxResultSize - mSize) throw std::length_error("the merged text would be too long");
}

void StringMergeHelper::Append(std::string_view bytes) {
  RequireRoom(bytes.size());
  while (!bytes.empty()) {
    // A page is added only when more bytes arrive, so a result of exactly 4000 bytes still has one
    // page. At size 3990, 20 more bytes are split into 10 for this page and 10 for the next.
    if (mSize == mPages.size() * kPageSize) CreateNewPage();
    const size_t used = mSize % kPageSize;
    const size_t count = bytes.copy(mPages.back().get() + used, kPageSize - used);
    bytes.remove_prefix(count);
    mSize += count;
  }
}

void StringMergeHelper::AppendZeros(size_t count) {
  constexpr std::string_view kZeros = "0000000000000000000000000000000000000000000000000000000000000000";
  // Checks the whole count first, so an absurd width fails before it fills any page.
  RequireRoom(count);
  for (; count > kZeros.size(); count -= kZeros.size()) Append(kZeros);
  Append(kZeros.substr(0, count));
}

void StringMergeHelper::AppendArg(int index, MergeArg kind, int32_t width) {
  if (kind == MergeArg::S) return Append(Get<std::string_view>(index));

  std::array<char, kMaxDigits> digits{};
  const char* end = nullptr;
  if (kind == MergeArg::D) {
    // Widened to 64 bits, because the absolute value of the lowest int32_t doesn't fit into 32.
    const int64_t value = Get<int32_t>(index);
    if (value < 0) Append("-");
    end = fmt::format_to(digits.data(), "{}", std::abs(value));
  } else {
    end = fmt::format_to(digits.data(), fmt::runtime(kind == MergeArg::X ? "{:X}" : "{:x}"),
                         Get<uint32_t>(index));
  }
  // The width counts digits without the sign, so -5 with D3 becomes "-005". A number longer than
  // the width is not cut.
  AppendZeros(std::max<ptrdiff_t>(width - (end - digits.data()), 0));
  Append({digits.data(), end});
}

void StringMergeHelper::Build(lua_State* L) const {
  if (mPages.size() == 1) return lua::PushText(L, {mPages.front().get(), mSize});
  const NativePtr<char[]> whole = Allocate(mSize);
  // `start` is a multiple of the page size, so each round copies one page, and the last round just
  // the part in use.
  for (size_t start = 0; start < mSize; start += kPageSize) {
    std::copy_n(mPages[start / kPageSize].get(), std::min(kPageSize, mSize - start), whole.get() + start);
  }
  lua::PushText(L, {whole.get(), mSize});
}

}  // namespace zambro
