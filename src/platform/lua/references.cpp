#include "platform/lua/references.h"

#include "platform/lua/lua_state.h"

namespace zambro {

struct LuaBase::Slot {
  Slot(std::shared_ptr<lua_State*> state, int reference) : mState(std::move(state)), mReference(reference) {}
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
  ~Slot() {
    if (*mState != nullptr) luaL_unref(*mState, LUA_REGISTRYINDEX, mReference);
  }

  std::shared_ptr<lua_State*> mState;
  int mReference;
};

LuaBase::LuaBase(lua_State* L, int index) {
  lua_pushvalue(L, index);
  Adopt(L, luaL_ref(L, LUA_REGISTRYINDEX));
}

void LuaBase::Adopt(lua_State* L, int reference) {
  mSlot = reference > 0 ? std::make_shared<Slot>(LuaState::Of(L).mOpenState, reference) : nullptr;
}

int LuaBase::Reference() const { return mSlot && *mSlot->mState != nullptr ? mSlot->mReference : 0; }

void LuaBase::Push(lua_State* L) const {
  if (*this) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, mSlot->mReference);
  } else {
    lua_pushnil(L);
  }
}

}  // namespace zambro
