/*
 * Gives the fuzzing targets their shared ground: a scratch folder, a running script host and two
 * small packages. Function-local statics start each part on first use and keep it for the whole
 * process, so later inputs reuse the same folder and Lua state. ScriptState calls Scratch first,
 * so the data folder exists before the engine starts.
 */
#include "fuzz/fuzz_support.h"

#include "platform/base/log.h"
#include "platform/device/clock.h"
#include "platform/engine.h"
#include "scripting/host/script_host.h"
#include "support/temp_dir.h"

namespace zambro::fuzz {
namespace {

const test::TempDataDir& Folder() {
  static const test::TempDataDir folder = [] {
    engine_log::SetSink([](Severity, std::string_view) {});
    return test::TempDataDir();
  }();
  return folder;
}

}  // namespace

const std::string& Scratch() { return Folder().Path(); }

std::string WriteScratch(std::string_view relativePath, std::string_view bytes) {
  return Folder().Write(relativePath, bytes);
}

lua_State* ScriptState() {
  static lua_State* const state = [] {
    Scratch();
    clocks::UseSteppedSource();
    engine::Start();
    LuaToAddonMgr::mFileOverlay = [](const std::string& file) -> std::optional<std::string> {
      if (file == "lua/lbind/System/Global.bytes") return "";
      if (file == "lua/lbind/System/Main.bytes") return "function Main() end";
      if (file == "lua/src/module.json") return "{}";
      return std::nullopt;
    };
    LuaToAddonMgr::InitStep_basic();
    return LuaToAddonMgr::m_L;
  }();
  return state;
}

int CallScript(lua_State* L, const char* table, const char* name, int argumentCount) {
  // The height below the arguments. With 3 values on the stack and 2 arguments, base is 1: the
  // function goes in at 2, and the results fill the stack from 2 up.
  const int base = lua_gettop(L) - argumentCount;
  lua_getglobal(L, table);
  lua_getfield(L, -1, name);
  lua_replace(L, -2);
  lua_insert(L, base + 1);
  if (lua_pcall(L, argumentCount, LUA_MULTRET, 0) != 0) {
    // Removes the error message, so a failed call leaves the stack as it was below its arguments.
    lua_settop(L, base);
    return -1;
  }
  return lua_gettop(L) - base;
}

test::PackageBuilder PackageBeforePatch() {
  test::PackageBuilder package;
  package.Raw("mb/define", "id\tvalue\n1\t5\n").Raw("mb/json/index_list", "{}").Texture("ui/dot");
  return package;
}

// One entry changes, one stays and one is new.
test::PackageBuilder PackageAfterPatch() {
  test::PackageBuilder package;
  package.Raw("mb/define", "id\tvalue\n1\t6\n2\t7\n").Raw("mb/json/index_list", "{}").Texture("ui/dot");
  package.Texture("ui/bar", 4, 1);
  return package;
}

}  // namespace zambro::fuzz
