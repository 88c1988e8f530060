/*
 * A View works as a cursor over an object graph: it holds one value and the name of the member it
 * came from, and stepping to a member or an item yields another View. Numbers are read from the
 * value itself, while texts, records and arrays go through Target, which follows a reference into
 * the graph's object table. List and Map are built from those steps. A View's failed checks end in
 * Refuse, which puts the name in front of the complaint.
 */
#include "platform/serial/nrbf_view.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/package/fields.h"
#include "platform/serial/nrbf_forms.h"
#include "platform/text/format.h"

namespace zambro::nrbf {
namespace {

// RequireOnlyClasses accepts these whatever the caller lists, so a caller names only its own
// classes.
constexpr std::array kCollectionClasses{forms::kList, forms::kMap, forms::kPair, forms::kComparer};

// Without type arguments.
std::string_view ClassName(const Instance& instance) {
  const std::string_view name = instance.ofClass->type.name;
  // "A[B]" becomes "A". Without a bracket, find gives npos and substr keeps the whole name.
  return name.substr(0, name.find('['));
}

}  // namespace

void RequireOnlyClasses(const Graph& graph, std::span<const std::string_view> classNames) {
  for (const auto& [id, object] : graph.objects) {
    const auto* instance = std::get_if<Instance>(&object);
    if (instance == nullptr) continue;
    const std::string_view name = ClassName(*instance);
    if (std::ranges::count(classNames, name) == 0 && std::ranges::count(kCollectionClasses, name) == 0) {
      throw Error(Format("the class {0} has no place here", name));
    }
  }
}

void View::Refuse(std::string_view complaint) const { throw Error(Format("{0} {1}", mName, complaint)); }

template <class T>
T View::Number(PrimitiveType type) const {
  const auto* primitive = std::get_if<Primitive>(&mValue);
  // The stored type must match exactly: a Byte is refused where an Int32 is asked for, not
  // widened.
  if (primitive == nullptr || primitive->type != type) Refuse("is of the wrong type");
  return FieldReader(primitive->bytes).Read<T>();
}

template <class T>
const T& View::Target(std::string_view complaint) const {
  if (IsNull()) Refuse("is null");
  const auto* reference = std::get_if<Reference>(&mValue);
  // A primitive held in place is no reference, so it ends in the caller's complaint, as an object
  // of another kind does. The result refers into the graph and is no copy.
  const T* target = reference != nullptr ? std::get_if<T>(&mGraph->objects.at(reference->id)) : nullptr;
  if (target == nullptr) Refuse(complaint);
  return *target;
}

bool View::Bool() const { return Number<uint8_t>(PrimitiveType::Boolean) != 0; }
uint8_t View::Byte() const { return Number<uint8_t>(PrimitiveType::Byte); }
int32_t View::Int32() const { return Number<int32_t>(PrimitiveType::Int32); }
const std::string& View::Text() const { return Target<std::string>("is no text"); }

DateTime View::Date() const {
  try {
    return DateTime::FromBits(Number<uint64_t>(PrimitiveType::DateTime));
  } catch (const std::out_of_range&) {
    // The 62 bits for ticks can hold more than the year 9999 allows, and DateTime then throws.
    // Refuse never returns, so no value is needed here.
    Refuse("is no date");
  }
}

View View::Record(std::string_view className) const {
  if (ClassName(Target<Instance>("is no record")) != className) Refuse(Format("is no {0}", className));
  return *this;
}

View View::operator[](std::string_view memberName) const {
  const auto& instance = Target<Instance>("is no record");
  const std::vector<Member>& members = instance.ofClass->members;
  const auto member = std::ranges::find(members, memberName, &Member::name);
  if (member == members.end()) Refuse(Format("lacks {0}", memberName));
  // Values stand in the order of the class's members, so the member's position finds its value.
  return {*mGraph, instance.values[static_cast<size_t>(member - members.begin())], member->name};
}

View View::Enum(std::string_view className) const { return Record(className)[forms::kEnumValue]; }

std::vector<View> View::Items(size_t rank) const {
  const auto& array = Target<Array>("is no array");
  if (array.lengths.size() != rank) Refuse("has the wrong rank");
  std::vector<View> items;
  items.reserve(array.items.size());
  for (const Value& item : array.items) items.push_back({*mGraph, item, mName});
  return items;
}

std::vector<View> View::Grid(int32_t rows, int32_t columns) const {
  const std::vector lengths{rows, columns};
  // Both lengths are compared because 2 by 3 and 3 by 2 have the same number of cells.
  if (Target<Array>("is no array").lengths != lengths) Refuse(Format("is not {0} by {1}", rows, columns));
  return Items(lengths.size());
}

std::vector<View> View::List() const {
  const View list = Record(forms::kList);
  std::vector<View> items = list[forms::kListItems].Items(1);
  const int32_t size = list[forms::kListSize].Int32();
  // The array may have spare room behind the list: with a size of 3 and 4 items, the last is
  // dropped. The check must come first, as erase needs a position inside the vector.
  if (size < 0 || size > std::ssize(items)) Refuse("is longer than its array");
  items.erase(items.begin() + size, items.end());
  return items;
}

std::vector<std::pair<View, View>> View::Map() const {
  const View map = Record(forms::kMap);
  std::vector<std::pair<View, View>> entries;
  // An empty map returns before its pairs are looked up, so they may be null or absent then.
  if (map[forms::kMapHashSize].Int32() == 0) return entries;
  for (const View& item : map[forms::kMapPairs].Items(1)) {
    const View pair = item.Record(forms::kPair);
    entries.emplace_back(pair[forms::kPairKey], pair[forms::kPairValue]);
  }
  return entries;
}

}  // namespace zambro::nrbf
