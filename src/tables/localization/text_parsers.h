// Readers of localised text files: one entry a line, its key in the first cell and its text in the second.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/strings.h"
#include "tables/localization/localization.h"
#include "tables/reader/cell_parser.h"

namespace zambro {

// A later entry replaces an earlier one of the same key, whichever text it came from.
class EntryParser : protected Parser {
 public:
  // False when the package store has no such file.
  bool LoadTableFile(std::string_view path);
  void LoadTableText(std::string text) { Parse(text); }

 protected:
  // The part of a file's bytes that counts.
  virtual std::string Decode(std::string_view bytes) const = 0;
  // The key is never empty. A line with a single cell has no text.
  virtual void AddEntry(std::string_view key, std::optional<std::string_view> text) = 0;

 private:
  void AppendText(RawText cell) override;
  void AppendLine() override;

  std::string_view mKey;
  std::optional<std::string_view> mValue;
  int mIndex = 0;
};

// For the host.
class TextParser final : public EntryParser {
 public:
  MBLocalization::TextArray LoadTextArray() const;

 private:
  std::string Decode(std::string_view bytes) const override;
  void AddEntry(std::string_view key, std::optional<std::string_view> text) override;

  StringMap<std::optional<std::string>> mCache;
};

// Fills the script table on top of the stack with a file's bytes as they are.
class TextParserL final : public EntryParser {
 public:
  explicit TextParserL(lua_State* state) : L(state) {}

 private:
  std::string Decode(std::string_view bytes) const override;
  void AddEntry(std::string_view key, std::optional<std::string_view> text) override;

  lua_State* L;
};

}  // namespace zambro
