// Takes an MS-NRBF graph apart, checking each value as it goes. Whatever is not what it is asked to be, null
// included, throws nrbf::Error.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serial/nrbf.h"
#include "platform/text/date_time.h"

namespace zambro::nrbf {

// Throws unless every class of the graph is one of these, or belongs to a list or a map.
void RequireOnlyClasses(const Graph& graph, std::span<const std::string_view> classNames);

// One value of a graph, which must outlive it.
class View {
 public:
  // The root.
  explicit View(const Graph& graph) : View(graph, Reference{graph.rootId}, "the root") {}

  bool IsNull() const { return std::holds_alternative<Null>(mValue); }

  bool Bool() const;
  uint8_t Byte() const;
  int32_t Int32() const;
  DateTime Date() const;
  const std::string& Text() const;

  // The same value, once it has proved to be of that class. Libraries and type arguments are not compared.
  View Record(std::string_view className) const;
  View operator[](std::string_view memberName) const;
  // The enum's number.
  View Enum(std::string_view className) const;

  // The cells, row by row.
  std::vector<View> Grid(int32_t rows, int32_t columns) const;
  std::vector<View> List() const;
  // Keys and values.
  std::vector<std::pair<View, View>> Map() const;

  [[noreturn]] void Refuse(std::string_view complaint) const;

 private:
  View(const Graph& graph, Value value, std::string_view name)
      : mGraph(&graph), mValue(std::move(value)), mName(name) {}

  template <class T>
  T Number(PrimitiveType type) const;
  template <class T>
  const T& Target(std::string_view complaint) const;
  std::vector<View> Items(size_t rank) const;

  const Graph* mGraph;
  Value mValue;
  // Of the member that holds it, for errors.
  std::string_view mName;
};

}  // namespace zambro::nrbf
