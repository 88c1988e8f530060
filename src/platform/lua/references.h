// Script values that the host keeps. Copies share one registry reference, which goes with the last of them.
// A handle may outlive its state: it then tests false. Main thread only.
#pragma once

#include <cstddef>
#include <memory>

struct lua_State;

namespace zambro {

class LuaBase {
 public:
  LuaBase() = default;
  LuaBase(std::nullptr_t) {}
  // Holds the value at `index` and leaves the stack as it is.
  LuaBase(lua_State* L, int index);

  explicit operator bool() const { return Reference() > 0; }
  // 0 for none.
  int Reference() const;

  // Onto any thread of the value's own state. Nil for none.
  void Push(lua_State* L) const;
  // Lets go of the value. Other copies keep it.
  void Dispose() { mSlot.reset(); }

  // Copies of one handle are equal, and so are all that test false.
  friend bool operator==(const LuaBase& a, const LuaBase& b) { return a.mSlot == b.mSlot || (!a && !b); }

 protected:
  // Takes over a reference made with luaL_ref.
  void Adopt(lua_State* L, int reference);

 private:
  struct Slot;

  std::shared_ptr<const Slot> mSlot;
};

class LuaFunction : public LuaBase {
 public:
  using LuaBase::LuaBase;
};

class LuaTable : public LuaBase {
 public:
  using LuaBase::LuaBase;
};

}  // namespace zambro
