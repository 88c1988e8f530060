/*
 * Turns the XML text of the level file and the recording file into plain records. Each parse loads
 * the whole document, looks for its root element and walks down with one reader per kind of
 * element, while ReadList gathers repeated children in document order. Numbers and enum values
 * pass through ReadValue, which keeps the record's default for a missing one and throws DataError
 * for an unparsable one. Strings are copied as they stand, so a malformed row template passes
 * through here and is found by the level manager's checks.
 */
#include "puzzle/levels/level_file.h"

#include <string>

#include <pugixml.hpp>

#include "platform/serial/fields.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "puzzle/model/row_templates.h"

namespace zambro {
namespace {

// What is absent keeps its default.
template <class T, class Parse>
void ReadValue(std::string_view name, const char* text, Parse parse, T& value) {
  // Null stands for a missing value, so the parser is never handed a null pointer.
  if (text == nullptr) return;
  const std::optional<T> parsed = parse(text);
  if (!parsed) throw DataError(Format("bad value \"{0}\" for {1}", text, name));
  value = *parsed;
}

template <class T, class Parse>
void ReadAttribute(pugi::xml_node node, const char* name, Parse parse, T& value) {
  // The null default lets ReadValue tell a missing attribute from an empty one. An empty attribute
  // still goes to the parser.
  ReadValue(name, node.attribute(name).as_string(nullptr), parse, value);
}

void ReadAttribute(pugi::xml_node node, const char* name, int32_t& value) {
  ReadAttribute(node, name, text::ParseInt, value);
}

void ReadElement(pugi::xml_node node, const char* name, int32_t& value) {
  // An element that is present but holds no text gives null too, and so keeps the default. Of
  // several children with this name the first one counts.
  ReadValue(name, node.child(name).text().as_string(nullptr), text::ParseInt, value);
}

template <class T>
std::vector<T> ReadList(pugi::xml_node wrapper, const char* itemName, T (*readItem)(pugi::xml_node)) {
  std::vector<T> items;
  // A missing wrapper is a null node without children, so the list comes out empty rather than
  // failing.
  for (const pugi::xml_node item : wrapper.children(itemName)) items.push_back(readItem(item));
  return items;
}

Brick ReadBrick(pugi::xml_node node) {
  Brick brick;
  ReadAttribute(node, "Probability", brick.Probability);
  brick.PrefabVariableName = node.attribute("PrefabVariableName").as_string();
  ReadAttribute(node, "PrefabListIndex", brick.PrefabListIndex);
  ReadAttribute(node, "BrickType", ParseBrickType, brick.BrickType);
  ReadAttribute(node, "BrickLength", brick.BrickLength);
  // The colour of a brick is a child element, while targets and colour entries carry theirs as an
  // attribute.
  ReadElement(node, "ColorId", brick.ColorId);
  return brick;
}

TargetItem ReadTarget(pugi::xml_node node) {
  TargetItem target;
  ReadAttribute(node, "ColorId", target.ColorId);
  ReadAttribute(node, "TargetScore", target.TargetScore);
  ReadElement(node, "CurrentScore", target.mCurrentScore);
  return target;
}

ColorItem ReadColor(pugi::xml_node node) {
  ColorItem color;
  ReadAttribute(node, "ColorId", color.ColorId);
  ReadAttribute(node, "Probability", color.Probability);
  return color;
}

BrickLine ReadLine(pugi::xml_node node) {
  BrickLine line;
  line.IndexValues = node.attribute("IndexValues").as_string();
  ReadAttribute(node, "NextRows", line.NextRows);
  ReadAttribute(node, "MoveTime", text::ParseFloat, line.MoveTime);
  ReadAttribute(node, "UpTime", text::ParseFloat, line.UpTime);
  return line;
}

std::vector<BrickLine> ReadSetup(pugi::xml_node parent) {
  return ReadList(parent.child("BrickSetup"), "BrickLine", ReadLine);
}

LevelItem ReadLevel(pugi::xml_node node) {
  LevelItem level;
  ReadAttribute(node, "LevelNo", level.LevelNo);
  ReadAttribute(node, "TutorialLevel", level.TutorialLevel);
  ReadAttribute(node, "TargetMoveCount", level.TargetMoveCount);
  ReadAttribute(node, "TargetLevelUpScore", level.TargetLevelUpScore);
  ReadElement(node, "PreviousLevelUpScore", level.PreviousLevelUpScore);
  level.BrickList = ReadList(node.child("BrickList"), "Brick", ReadBrick);
  level.TargetList = ReadList(node.child("TargetList"), "TargetItem", ReadTarget);
  level.ColorList = ReadList(node.child("ColorList"), "ColorItem", ReadColor);
  level.BrickSetup = ReadSetup(node);
  return level;
}

pugi::xml_document ReadDocument(std::string_view xml) {
  pugi::xml_document document;
  // pugixml copies the buffer here, so the document does not depend on the caller's text
  // afterwards.
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw DataError(Format("bad XML at byte {0}: {1}", result.offset, result.description()));
  return document;
}

}  // namespace

std::optional<SlideLevels> ParseLevels(std::string_view xml) {
  const pugi::xml_document document = ReadDocument(xml);
  const pugi::xml_node root = document.child("Levels");
  // Well-formed XML with another root is no error at this point. ReadLevels and ReadRecording go
  // on with an empty list instead.
  if (!root) return std::nullopt;
  return SlideLevels{ReadList(root, "LevelListItem", ReadLevel)};
}

std::optional<SlideRecording> ParseRecording(std::string_view xml) {
  const pugi::xml_document document = ReadDocument(xml);
  const pugi::xml_node root = document.child("Recording");
  if (!root) return std::nullopt;
  return SlideRecording{ReadSetup(root)};
}

}  // namespace zambro
