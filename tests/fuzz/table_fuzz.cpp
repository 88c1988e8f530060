// A data table: its descriptor, and a text file whose rows become the rows of a host table. The first line
// names the table; the title line after it names the columns, as the packer's descriptors do.

#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/text/cut.h"
#include "platform/text/strings.h"
#include "tables/rows/row_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  const std::string_view bytes = fuzz::Bytes(data, size);
  try {
    RawConfig::TryParse(bytes);
  } catch (const std::exception&) {
    // The loader logs a descriptor that it cannot read, and skips its table.
  }

  const auto [name, text] = text::Cut(bytes, '\n');
  if (!text) return 0;
  std::vector<RawField> fields;
  for (const std::string_view field : text::Split(text->substr(0, text->find('\n')), "\t")) {
    fields.push_back({.name = std::string(field)});
  }
  RawTable table;
  table.Fields = FieldSet(fields);
  table.LoadBytes(*text);
  MBContext::LoadEnter();
  MBContext().Load(name, table);
  MBContext::LoadLeave();
  return 0;
}
