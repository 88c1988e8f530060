// One Lua virtual machine with the standard libraries. `require` finds nothing on disk.
#pragma once

#include <memory>
#include <string_view>

#include "platform/lua/errors.h"
#include "platform/lua/object_translator.h"
#include "platform/lua/references.h"
#include "platform/lua/stack.h"

namespace zambro {

class LuaState {
 public:
  LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;
  ~LuaState();

  // The state that a thread belongs to.
  static LuaState& Of(lua_State* L);

  // The main thread.
  lua_State* Get() const { return mMain; }
  ObjectTranslator& Translator() { return mTranslator; }

  // Lets scripts require "cjson" and "cjson.safe".
  void OpenJson();
  // Lets scripts require "socket.core".
  void OpenSocket();

 private:
  friend class LuaBase;

  lua_State* mMain;
  std::shared_ptr<lua_State*> mOpenState;  // Shared with references, and nulled as the state closes.
  ObjectTranslator mTranslator;
};

namespace lua {

// Compiles past a byte-order mark. Pushes the chunk, or on failure the message.
[[nodiscard]] bool LoadChunk(lua_State* L, std::string_view source, std::string_view name);

}  // namespace lua
}  // namespace zambro
