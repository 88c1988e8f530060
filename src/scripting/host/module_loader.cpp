// Reading script files, and running a module's files on its first use.
#include <fmt/format.h>

#include "core/files/raw_data.h"
#include "core/logging/log.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "scripting/binding/registration.h"
#include "scripting/host/script_host.h"

namespace zambro {
namespace {

using AddonStruct = LuaToAddonMgr::AddonStruct;

constexpr std::string_view kScriptExtension = ".bytes";
constexpr size_t kSourceFolderLength = std::string_view("lua/src/").size();

std::optional<std::string> ReadOverlay(std::string_view file, std::string_view e) {
  return LuaToAddonMgr::mFileOverlay ? LuaToAddonMgr::mFileOverlay(fmt::format("{}{}", file, e))
                                     : std::nullopt;
}

RawData ReadRaw(std::string_view file, std::string_view e) {
  std::optional<std::string> bytes = ReadOverlay(file, e);
  return bytes ? RawData(std::move(*bytes)) : PkgBundleMgr::ABLoadRaw(file, e);
}

std::string ChunkName(std::string_view file, std::string_view e) {
  if (file.size() >= kSourceFolderLength) file.remove_prefix(kSourceFolderLength);
  return fmt::format("{}{}", file, e);
}

// Names that the module does not define then fall through to the globals.
void PrepareModuleTable(lua_State* L) {
  lua_pushvalue(L, -1);
  lua::RawSetField(L, -2, "_M");
  LuaToAddonMgr::PushReference(LuaToAddonMgr::m_ref_G_metatable);
  lua_setmetatable(L, -2);
}

void RunModuleFile(const AddonStruct& m, const std::string& file) {
  if (!LuaToAddonMgr::LoadRawFile(file, kScriptExtension)) {
    FWDebugUtil::LogError("[LuaToAdodnMgr] failed load file {0} in module {1}", file, m.m_Name);
    return;
  }
  LuaToAddonMgr::PushReference(m.m_Ref_Module);
  lua_setfenv(LuaToAddonMgr::m_L, -2);
  try {
    lua::Call(LuaToAddonMgr::m_L, 0, 0);
  } catch (const LuaScriptException& error) {
    FWDebugUtil::LogError("[LuaToAdodnMgr] failed call file {0} in module {1}, err :\n{2}", file, m.m_Name,
                          error.what());
  }
}

}  // namespace

LuaToAddonMgr::AddonPtr LuaToAddonMgr::GetModule(std::string_view name) {
  const auto found = mAddons.find(name);
  if (found == mAddons.end()) return nullptr;
  const AddonPtr m = found->second;
  if (m->m_LoadState == AddonStruct::State::Failed) return nullptr;
  // A module has its table before its files run, so one that they ask for again does not load twice.
  if (m->m_Ref_Module >= 0) return m;

  if (!TryPushModule(name, PrepareModuleTable)) {
    m->m_LoadState = AddonStruct::State::Failed;
    return nullptr;
  }
  m->m_Ref_Module = luaL_ref(m_L, LUA_REGISTRYINDEX);
  LoadModuleScript(*m);
  return m;
}

void LuaToAddonMgr::LoadModuleScript(AddonStruct& m) {
  if (m.m_Ref_Module < 0) return;
  for (const std::string& file : m.m_Files) RunModuleFile(m, file);
  m.m_LoadState = AddonStruct::State::Loaded;
  AddonLoadedCallback(m.m_Name);
}

bool LuaToAddonMgr::LoadRawFile(std::string_view file, std::string_view e) {
  const RawData source = ReadRaw(file, e);
  if (source.valid()) return LoadBuffer(source.View(), ChunkName(file, e));
  FWDebugUtil::LogError("PkgBundleMgr.ABLoadRaw : failed open file {0}", file);
  return false;
}

bool LuaToAddonMgr::LoadBuffer(std::string_view data, std::string_view file) {
  if (lua::LoadChunk(m_L, data, file)) return true;
  const std::string message = lua::ErrorText(m_L);
  lua_pop(m_L, 1);
  FWDebugUtil::LogError("LuaToAddonMgr.LoadBuffer : failed load file {0}, err :\n{1}", file, message);
  return false;
}

std::optional<std::string> LuaToAddonMgr::ReadLuaFile(std::string_view name) {
  if (text::EndsWithIgnoreCase(name, ".lua")) name = name.substr(0, name.rfind('.'));
  const std::string file = "lua/lbind/" + text::ReplaceAll(name, ".", "/");
  std::optional<std::string> bytes = ReadOverlay(file, kScriptExtension);
  return bytes ? bytes : PkgBundleMgr::ABLoadBytes(file, kScriptExtension);
}

std::optional<std::string> LuaToAddonMgr::ReadText(std::string_view file, std::string_view e) {
  std::optional<std::string> text = ReadOverlay(file, e);
  return text ? text : PkgBundleMgr::ABLoadText(file, e);
}

}  // namespace zambro
