// The one main script state, its modules, and the host's calls of their functions. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/callback.h"
#include "platform/lua/script_manager.h"
#include "platform/text/strings.h"
#include "scripting/variant.h"

namespace zambro {

class LuaToAddonMgr {
 public:
  // A script module that the table of contents declares.
  struct AddonStruct {
    enum class State { None, Loaded, Failed };

    std::string m_Name;
    std::vector<std::string> m_Files;
    int m_Ref_Module = LUA_NOREF;
    State m_LoadState = State::None;
  };
  using AddonPtr = std::shared_ptr<AddonStruct>;
  using GuardStack = lua::StackGuard;

  // Handles of host objects. Engine objects are held weakly, and all others shared.
  class Weak {
   public:
    // Handles of engine objects made since the frame timer last finished a collection.
    static inline int32_t weakPush = 0;

    static void Push(Ref<Object> object);
    static void Push(const PlainObject& object);
    // Null for what is no handle, and for an object that is gone.
    static Variant GetObject(int index);
  };

  // The thread that has called the running host function, or else the main one. Null without a state.
  static inline lua_State* m_L = nullptr;
  static inline std::unique_ptr<LuaScriptMgr> mScriptMgr;
  static inline LuaState* mBaseState = nullptr;
  static inline ObjectTranslator* mTranslator = nullptr;

  static inline StringMap<AddonPtr> mAddons;
  static inline Callback<std::string> AddonLoadedCallback;
  static inline bool mIsUnloadPrivate = false;

  // Registry references, for PushReference: the modules' metatable, and keys that are in constant use.
  static inline int m_ref_G_metatable = LUA_NOREF;
  static inline int m_ref_gameObject = LUA_NOREF;
  static inline int m_ref_Component = LUA_NOREF;
  static inline int m_ref_OnLoad = LUA_NOREF;
  static inline int m_ref_OnEvent = LUA_NOREF;
  static inline int m_ref_OnDestroy = LUA_NOREF;
  static inline int m_ref___tostring = LUA_NOREF;
  static inline int m_ref_OnScrollChanged = LUA_NOREF;
  static inline int m_ref_OnScrollNearest = LUA_NOREF;

  // Where set, it is asked for each script file, by path and extension, before the package store is. Only
  // the tests set it, to give the real host script files of their own, a fixture's modules or a start
  // script that does nothing, without packing them; the game leaves it empty and reads packages alone.
  static inline std::function<std::optional<std::string>(const std::string& file)> mFileOverlay;

  // Start and end.

  // Does nothing when the state exists, or the application only browses. Throws when a start script or a
  // registration fails.
  static void Init();
  // The first half of Init: the state, its start scripts and every host module.
  static void InitStep_basic();
  // Reads the table of contents into `mAddons`.
  static void DeclareModules();
  // At the program's end, once the scene is gone. References that the host still holds then test false.
  static void Close();

  static int32_t GetTickCount();
  // As lua_gc; true when a step has completed a cycle.
  static bool Collect(int what, int data = 0);

  // Modules and files.

  // Loads it on first use. Null when it is not declared, or its name leads through what is no table.
  static AddonPtr GetModule(std::string_view name);
  static void LoadModuleScript(AddonStruct& m);
  // Each pushes the compiled chunk, or logs why not and gives false.
  static bool LoadRawFile(std::string_view file, std::string_view e);
  static bool LoadBuffer(std::string_view data, std::string_view file);
  // What `require` reads for a dotted name.
  static std::optional<std::string> ReadLuaFile(std::string_view name);
  static std::optional<std::string> ReadText(std::string_view file, std::string_view e);

  // Calls of module functions. Failures are logged and go no further.

  // On true the traceback function and the module's function are on the stack: push the arguments, then
  // use CallFunction. The first form is silent about a missing module or function.
  static bool CallCheck(const AddonPtr& m, int refName);
  static bool CallCheck(std::string_view mod, std::string_view name);
  // On true `ret` results are on the stack, for the caller to pop.
  static bool CallFunction(int arg, int ret);
  static bool CallFunction(const VariantList& args, int ret);
  // Pushes the values and returns their count.
  static int ReadyCall(std::span<const Variant> args);
  static void Call(std::string_view mod, std::string_view fn, const VariantList& args = {});
  static void CallModuleFunction(const AddonPtr& m, int refSelf, int refName);
  // The innermost script lines that are running.
  static std::string GetTraceback();

  // The stack.

  static GuardStack MakeGuard() { return GuardStack(m_L); }
  static void PushReference(int reference) { lua_rawgeti(m_L, LUA_REGISTRYINDEX, reference); }
  static void PushObject(Ref<Object> object) { Weak::Push(object); }
  static void PushObject(const PlainObject& object) { Weak::Push(object); }

  // Types by name.

  static void AddType(const TypeInfo& type);
  static void AddType(const TypeInfo& type, std::string_view name);
  // Finds what AddType was given, and every class that data may name.
  static const TypeInfo* GetType(std::string_view name);
  static std::string_view GetTypeName(const TypeInfo& type) { return type.name; }

 private:
  static void LoadCoreModule();
  static void InjectLibToLua();
  static int IndexArray(lua_State* L);

  static inline StringMap<const TypeInfo*> mDummyTypes;
};

// Script values by event number, as scripts have stored them.
class LuaGlobalEvent {
 public:
  static inline std::unordered_map<int32_t, LuaBase> mLuaHandlers;
};

}  // namespace zambro
