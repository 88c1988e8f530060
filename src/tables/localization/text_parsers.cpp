#include "tables/localization/text_parsers.h"

#include <algorithm>

#include "core/files/raw_data.h"
#include "core/files/utf8.h"
#include "platform/lua/stack.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "tables/reader/descriptor.h"

namespace zambro {

bool EntryParser::LoadTableFile(std::string_view path) {
  const RawData data = PkgBundleMgr::ABLoadRaw(path, kTableTextExtension);
  if (data.valid()) LoadTableText(Decode(data.View()));
  return data.valid();
}

void EntryParser::AppendText(RawText cell) {
  if (mIndex == 0) mKey = cell.View();
  if (mIndex == 1) mValue = MakeNewline(cell);
  ++mIndex;
}

void EntryParser::AppendLine() {
  if (!mKey.empty()) AddEntry(mKey, mValue);
  mKey = {};
  mValue.reset();
  mIndex = 0;
}

std::string TextParser::Decode(std::string_view bytes) const { return UTF8::Utf8ToString(bytes); }

void TextParser::AddEntry(std::string_view key, std::optional<std::string_view> text) {
  mCache[std::string(key)] = text;
}

MBLocalization::TextArray TextParser::LoadTextArray() const {
  MBLocalization::TextArray texts;
  texts.reserve(mCache.size());
  for (const auto& [key, text] : mCache) texts.push_back({key, text});
  std::ranges::sort(
      texts, [](const auto& a, const auto& b) { return MBLocalization::LCompare(a.nameTag, b.nameTag) < 0; });
  return texts;
}

std::string TextParserL::Decode(std::string_view bytes) const { return std::string(UpToZeroByte(bytes)); }

void TextParserL::AddEntry(std::string_view key, std::optional<std::string_view> text) {
  lua::PushText(L, key);
  lua::PushText(L, text.value_or(""));
  lua_rawset(L, -3);
}

}  // namespace zambro
