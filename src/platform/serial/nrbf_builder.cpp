/*
 * Builds an object graph from the leaves up and hands it to the writer. Calls that create an
 * object store it in the builder's one graph and return a reference with its declared type, which
 * a later call puts into a member or an array. Parts are therefore made before their owners, and
 * Write comes last, with the root. Numbers, booleans and dates are carried as bare values and add
 * nothing to the graph.
 */
#include "platform/serial/nrbf_builder.h"

#include <memory>

#include "platform/package/fields.h"
#include "platform/serial/nrbf_forms.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zambro::nrbf {
namespace {

// Nothing checks `type` against T, so each caller must pair them rightly, as int32_t with Int32.
template <class T>
Typed MakePrimitive(PrimitiveType type, T value) {
  Primitive primitive{.type = type};
  AppendField(primitive.bytes, value);
  return {{.kind = TypeKind::Primitive, .primitive = type}, std::move(primitive)};
}

Type SystemType(std::string name) { return {.kind = TypeKind::SystemClass, .name = std::move(name)}; }

// A system type has an empty `library`, so the system library's name is filled in here.
std::string TypeArgument(const Type& type) {
  return Format("[{0}, {1}]", type.name, type.kind == TypeKind::Class ? type.library : forms::kSystemLibrary);
}

// The brackets double up: a list of class Card from library Game gets a name ending in [[Card,
// Game]].
Type Generic(std::string_view name, const Type& argument) {
  return SystemType(Format("{0}[{1}]", name, TypeArgument(argument)));
}

Type Generic(std::string_view name, const Type& first, const Type& second) {
  return SystemType(Format("{0}[{1},{2}]", name, TypeArgument(first), TypeArgument(second)));
}

}  // namespace

Typed Builder::Bool(bool value) { return MakePrimitive(PrimitiveType::Boolean, value); }
Typed Builder::Byte(uint8_t value) { return MakePrimitive(PrimitiveType::Byte, value); }
Typed Builder::Int32(int32_t value) { return MakePrimitive(PrimitiveType::Int32, value); }
Typed Builder::Date(DateTime value) { return MakePrimitive(PrimitiveType::DateTime, value.ToBits()); }

Typed Builder::Text(std::string_view text) {
  return {{.kind = TypeKind::String}, Add(text::DecodeUtf8(text))};
}

Typed Builder::Enum(std::string_view className, Typed number) {
  return AddInstance(ClassType(className), {{forms::kEnumValue, std::move(number)}}, Placement::InOwner);
}

Typed Builder::Record(std::string_view className, const Members& members) {
  return AddInstance(ClassType(className), members);
}

// Only the declared type changes. The value remains the enum's own reference, or null, with no
// wrapping object.
Typed Builder::Optional(const Typed& value) { return {Generic(forms::kOptional, value.type), value.value}; }

// `cells` must hold rows times columns numbers; for 2 by 3 that is six, the last being row 1,
// column 2.
Typed Builder::Grid(int32_t rows, int32_t columns, std::span<const int32_t> cells) {
  Array grid{.itemType = Int32(0).type, .lengths = {rows, columns}};
  for (const int32_t cell : cells) grid.items.push_back(Int32(cell).value);
  return {SystemType(Format("{0}[,]", forms::kInt32)), Add(std::move(grid))};
}

Typed Builder::List(std::string_view itemClass, const std::vector<Typed>& items) {
  const Type itemType = ClassType(itemClass);
  const Typed size = Int32(static_cast<int32_t>(items.size()));
  // The array enters the graph before its list: after two records with ids 1 and 2, the array gets
  // 3 and the list 4.
  return AddInstance(
      Generic(forms::kList, itemType),
      {{forms::kListItems, AddArray(itemType, items)}, {forms::kListSize, size}, {"_version", size}});
}

// Each pair becomes an instance inside the array, with a negative id. Keys must be distinct, as in
// any dictionary.
Typed Builder::Map(std::string_view valueClass, const std::vector<std::pair<int32_t, Typed>>& entries) {
  const Type keyType = SystemType(std::string(forms::kInt32));
  const Type valueType = ClassType(valueClass);
  const Type pairType = Generic(forms::kPair, keyType, valueType);
  std::vector<Typed> pairs;
  pairs.reserve(entries.size());
  for (const auto& [key, value] : entries) {
    pairs.push_back(AddInstance(pairType, {{forms::kPairKey, Int32(key)}, {forms::kPairValue, value}},
                                Placement::InOwner));
  }

  const Typed size = Int32(static_cast<int32_t>(entries.size()));
  Members members{{"Version", size},
                  {"Comparer", AddInstance(Generic(forms::kComparer, keyType), {})},
                  {forms::kMapHashSize, size}};
  if (!pairs.empty()) members.emplace_back(forms::kMapPairs, AddArray(pairType, pairs));
  return AddInstance(Generic(forms::kMap, keyType, valueType), members);
}

std::string Builder::Write(const Typed& root) {
  // The root must be a reference; for a bare value or null, std::get throws
  // std::bad_variant_access.
  mGraph.rootId = std::get<Reference>(root.value).id;
  return nrbf::Write(mGraph);
}

Type Builder::ClassType(std::string_view className) const {
  return {.kind = TypeKind::Class, .name = std::string(className), .library = mLibrary};
}

Reference Builder::Add(Object object, Placement placement) {
  // Both placements share one count and nothing is removed, so numbers never repeat: the third
  // object gets 3 or -3, and 0 is not used.
  const int32_t number = static_cast<int32_t>(mGraph.objects.size()) + 1;
  const int32_t id = placement == Placement::InOwner ? -number : number;
  mGraph.objects.emplace(id, std::move(object));
  return {id};
}

Typed Builder::AddInstance(const Type& type, const Members& members, Placement placement) {
  // The instance shares this class, so members added in the loop show up in it. Names and values
  // grow together, which keeps one value for each member.
  const auto ofClass = std::make_shared<Class>(Class{.type = type});
  Instance instance{.ofClass = ofClass};
  for (const auto& [name, typed] : members) {
    ofClass->members.push_back({std::string(name), typed.type});
    instance.values.push_back(typed.value);
  }
  return {type, Add(std::move(instance), placement)};
}

Typed Builder::AddArray(const Type& itemType, const std::vector<Typed>& items) {
  Array array{.itemType = itemType, .lengths = {static_cast<int32_t>(items.size())}};
  for (const Typed& item : items) array.items.push_back(item.value);
  Type arrayType = itemType;
  arrayType.name += "[]";
  return {std::move(arrayType), Add(std::move(array))};
}

}  // namespace zambro::nrbf
