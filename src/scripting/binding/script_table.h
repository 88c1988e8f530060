// A script table that the host reads and writes, raw. Every operation leaves the stack as it found it, and
// throws when the handle is null or holds no table.
#pragma once

#include <cstddef>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

#include "scripting/converters/object_converters.h"
#include "scripting/converters/value_converters.h"

namespace zambro {

class LuaRgsTableX : public LuaTable {
 public:
  using GuardL = lua::StackGuard;
  using LuaTable::LuaTable;
  using LuaTable::Push;

  // A new empty table; null while there is no script state.
  LuaRgsTableX();
  // Takes over a registry reference.
  explicit LuaRgsTableX(int reference) { Adopt(CurrentState(), reference); }

  // The items at the keys 1 to n.
  template <std::ranges::input_range Items>
  static LuaRgsTableX Create(Items&& items) {
    const GuardL guard(CurrentState());
    int count = 0;
    if constexpr (std::ranges::sized_range<Items>) count = static_cast<int>(std::ranges::size(items));
    lua_createtable(CurrentState(), count, 0);
    int key = 0;
    for (auto&& item : items) {
      Put<std::ranges::range_value_t<Items>>(item);
      lua_rawseti(CurrentState(), -2, ++key);
    }
    return {CurrentState(), -1};
  }

  void Push() const { Push(CurrentState()); }
  // Pushes the table until the guard ends.
  GuardL MakeGuard() const;

  // Of all pairs, by walking them.
  int Count() const;

  template <class K, class V>
  void Add(const K& key, const V& value) const {
    const GuardL guard = MakeGuard();
    Put(key, value);
    SetPushedPair();
  }

  template <class T = Variant, class K>
  auto GetValue(const K& key) const {
    const GuardL guard = MakeGuard();
    PushValue(key);
    return Get<T>(-1);
  }

  // None when the entry is nil.
  std::optional<Variant> TryGetValue(const Variant& key) const {
    return ContainsKey(key) ? std::optional(GetValue(key)) : std::nullopt;
  }
  Variant operator[](const Variant& key) const { return GetValue(key); }

  template <class K>
  bool ContainsKey(const K& key) const {
    const GuardL guard = MakeGuard();
    PushValue(key);
    return !IsNil(-1);
  }

  // The pairs in the order that `next` gives them.
  template <class K = Variant, class V = Variant>
  std::vector<std::pair<K, V>> ToList() const {
    std::vector<std::pair<K, V>> pairs;
    const GuardL guard = MakeGuard();
    lua_State* L = CurrentState();
    for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 2)) {
      lua_pushvalue(L, -2);  // Reading a number as text changes its slot, which would derail the walk.
      pairs.emplace_back(Get<K>(-1), Get<V>(-2));
    }
    return pairs;
  }

  template <class K, class V>
  std::unordered_map<K, V> ToDictionary() const {
    std::unordered_map<K, V> entries;
    for (auto& [key, value] : ToList<K, V>()) entries.insert_or_assign(std::move(key), std::move(value));
    return entries;
  }

  // None for a null handle.
  std::optional<std::vector<std::pair<Variant, Variant>>> View() const {
    return *this ? std::optional(ToList()) : std::nullopt;
  }

 private:
  template <class K>
  static void PushValue(const K& key) {
    Put(key);
    lua_rawget(CurrentState(), -2);
  }
  static void SetPushedPair();
};

inline namespace LuaRgsHelper {

inline LuaRgsTableX GetTable(lua_State* L, int index) { return {L, index}; }

template <>
struct Converter<LuaRgsTableX> : Converter<LuaTable> {
  static LuaRgsTableX Get(int index) { return Check(index) ? GetTable(CurrentState(), index) : nullptr; }
};

}  // namespace LuaRgsHelper
}  // namespace zambro
