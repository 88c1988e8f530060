/*
 * Builds the table through which the update script reaches the host. Register fills it once per
 * state, before the script that uses it runs; from then on the script calls in, and the functions
 * read their arguments off the Lua stack, check them and pass them to the file, download, version
 * or screen code. Those that need the screen find it through GameUpdater::mInstance and do nothing
 * while it is null. Work that outlasts a call is tracked by the screen's shared task slot: the
 * script or a download puts its outcome there, and the update loop waits on it.
 */
#include "resources/updater/update_aux_func.h"

#include <optional>
#include <string>

#include "core/logging/log.h"
#include "platform/base/enum_names.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/system.h"
#include "platform/lua/lua_state.h"
#include "platform/text/digest.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/updater/download.h"
#include "resources/updater/game_app_vers.h"
#include "resources/updater/game_updater.h"
#include "resources/updater/rodh3_updater.h"

namespace zambro {
namespace {

// A text argument: a number does not count.
std::optional<std::string> TextAt(lua_State* L, int index) {
  // lua_isstring would let a number through as well; testing the type itself keeps 12 apart from
  // "12".
  if (lua_type(L, index) != LUA_TSTRING) return std::nullopt;
  return std::string(*lua::ToText(L, index));
}

int PushBoolean(lua_State* L, bool value) {
  lua_pushboolean(L, static_cast<int>(value));
  return 1;
}

int PushOptionalText(lua_State* L, const std::optional<std::string>& text) {
  // With no text the call has no result at all, which a script that assigns it sees as nil.
  if (!text) return 0;
  lua::PushText(L, *text);
  return 1;
}

// Null while there is no screen. The caller shares ownership of the slot, so the slot stays alive
// for as long as the caller holds it, even if the screen goes first.
std::shared_ptr<CurrentTask> UpdaterTask() {
  return GameUpdater::mInstance ? GameUpdater::mInstance->asynTask : nullptr;
}

// A host failure becomes a log line and no result, never an error inside the updater's state.
template <lua_CFunction kFunction>
int Guarded(lua_State* L) {
  try {
    return kFunction(L);
  } catch (const std::exception& error) {
    FWDebugUtil::Exception(error);
    // Lua takes only as many values as the count returned, so anything the function had already
    // pushed is dropped with it.
    return 0;
  }
}

int GetFileList(lua_State* L) {
  // The folder goes through the script's own tostring, so a number works too: 12 names the folder
  // "12".
  lua_getglobal(L, "tostring");
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  const std::string folder = AssetBundleUri::MakeRootPath(std::string(lua::ToText(L, -1).value_or("")));
  lua_newtable(L);
  int key = 0;
  for (const files::Entry& entry : files::List(folder)) {
    // Folders are passed over before the key moves on, so the list has no gaps: a file, a folder
    // and a file get the keys 1 and 2.
    if (entry.isFolder) continue;
    lua::PushText(L, folder + entry.name);
    lua_rawseti(L, -2, ++key);
  }
  return 1;
}

int StartDownloadFile(lua_State* L) {
  const std::optional<std::string> address = TextAt(L, 1);
  const std::optional<std::string> path = TextAt(L, 2);
  if (!address || !path) {
    FWDebugUtil::LogError("startDownloadFile parameters error.");
    return 0;
  }
  const std::shared_ptr<CurrentTask> current = UpdaterTask();
  if (!current) return 0;
  // Lua numbers arrive as lua_Number, so a third argument is converted to a whole number. Without
  // one, -1 is passed on.
  const int64_t expected = lua_type(L, 3) == LUA_TNUMBER ? ToInt<int64_t>(lua_tonumber(L, 3)) : -1;
  // Qualified, to name the downloader's function and not the host function of the same name in
  // this unnamed namespace. The script gets no result here; the outcome comes through the task
  // slot.
  zambro::StartDownloadFile(*address, *path, expected, current);
  return 0;
}

// Stands behind ShowDialog and CloseDialog, so that a script calling them gets no value instead of
// an error for calling nil.
int Nothing(lua_State* /*L*/) { return 0; }

int GetFileMD5(lua_State* L) {
  const std::optional<std::string> path = TextAt(L, 1);
  if (!path) {
    FWDebugUtil::LogError("getFileMD5 parameters error");
    lua_pushnil(L);
    return 1;
  }
  // A file that is not there is an ordinary answer, so it gives nil with no log line. One that is
  // there is read into memory whole before it is hashed.
  const std::optional<std::string> bytes = files::ReadIfExists(*path);
  if (!bytes) {
    lua_pushnil(L);
    return 1;
  }
  lua::PushText(L, text::Md5Hex(*bytes));
  return 1;
}

// The target is replaced only once the source has taken its place, so a failure leaves it as it was.
int MoveFile(lua_State* L) {
  const std::optional<std::string> from = TextAt(L, 1);
  const std::optional<std::string> to = TextAt(L, 2);
  if (!from || !to) {
    FWDebugUtil::LogError("moveFile parameters error");
    return PushBoolean(L, false);
  }
  // Caught here and not left to Guarded, which would return no value: the script gets an explicit
  // false, and the log line names both paths.
  try {
    files::Rename(*from, *to);
    return PushBoolean(L, true);
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("moveFile failed, {0} ({1} => {2})", error.what(), *from, *to);
    return PushBoolean(L, false);
  }
}

int CopyFile(lua_State* L) {
  const std::optional<std::string> from = TextAt(L, 1);
  const std::optional<std::string> to = TextAt(L, 2);
  if (!from || !to) {
    FWDebugUtil::LogError("copyFile parameters error");
    return PushBoolean(L, false);
  }
  // The target is replaced only by a whole copy: a missing or unreadable source leaves it as it was, since
  // the update script may still need it.
  try {
    files::Copy(*from, *to);
    return PushBoolean(L, true);
  } catch (const std::exception&) {
    return PushBoolean(L, false);
  }
}

int SetVersion(lua_State* L) {
  if (const std::optional<std::string> version = TextAt(L, 1)) {
    preferences::SetString(GameAppVers::mPrefsClientVer, *version);
  } else {
    FWDebugUtil::LogError("setVersion parameters error.");
  }
  return 0;
}

int FireProgress(lua_State* L) {
  const std::optional<std::string> title = TextAt(L, 1);
  // A bad call is passed over in silence. The fraction is that of the update alone, so 0.5 stands
  // for a quarter of the whole bar.
  if (!title || lua_type(L, 2) != LUA_TNUMBER || !GameUpdater::mInstance) return 0;
  GameUpdater::mInstance->SetProgress(static_cast<float>(lua_tonumber(L, 2)), *title);
  return 0;
}

int ReadFile(lua_State* L) {
  const std::optional<std::string> path = TextAt(L, 1);
  return path ? PushOptionalText(L, PkgBundleMgr::LoadReplacementBytes("", *path, "")) : 0;
}

int DeleteFile(lua_State* L) {
  if (const std::optional<std::string> path = TextAt(L, 1)) files::Remove(*path);
  return 0;
}

int ApplyPatch(lua_State* L) {
  const std::optional<std::string> patch = TextAt(L, 1);
  const std::optional<std::string> package = TextAt(L, 2);
  if (!patch || !package) {
    FWDebugUtil::LogError("applyPatch parameters error");
    return PushBoolean(L, false);
  }
  // A patch that was never fetched is answered before the package is opened at all.
  if (!files::Exists(*patch)) return PushBoolean(L, false);
  try {
    // The constructor throws when the package cannot be opened, which ends in the catch below as
    // false. Otherwise the destructor closes the package on leaving this block, whether the patch
    // took or not.
    const Rodh3Updater patcher(*package);
    return PushBoolean(L, patcher.applyPatch(*patch));
  } catch (const std::exception&) {
    return PushBoolean(L, false);
  }
}

int GetNetworkType(lua_State* L) {
  lua::PushText(L, EnumName(GameUpdater::NetworkProxy::NetworkType()));
  return 1;
}

int SetVerInfo(lua_State* L) {
  const std::optional<std::string> info = TextAt(L, 1);
  if (info && GameUpdater::mInstance) GameUpdater::mInstance->SetVersionText(*info);
  return 0;
}

// The system's opener takes the address as one argument; no shell ever sees it.
int OpenUrl(lua_State* L) {
  if (const std::optional<std::string> address = TextAt(L, 1)) {
    device::OpenAddress(*address);
  } else {
    FWDebugUtil::LogError("openUrl parameters error");
  }
  return 0;
}

int CreateCommonAsyncTask(lua_State* /*L*/) {
  // For waits that no download ends. The script must call this first and report later through
  // SetAsyncTaskFinished or SetAsyncTaskError, since those act on whatever task is in the slot at
  // that moment.
  if (const std::shared_ptr<CurrentTask> current = UpdaterTask()) current->Set(std::make_shared<AsyncTask>());
  return 0;
}

std::shared_ptr<AsyncTask> TheCurrentTask() {
  const std::shared_ptr<CurrentTask> current = UpdaterTask();
  return current ? current->Get() : nullptr;
}

int SetAsyncTaskFinished(lua_State* /*L*/) {
  if (const std::shared_ptr<AsyncTask> task = TheCurrentTask()) task->finished();
  return 0;
}

int SetAsyncTaskError(lua_State* L) {
  const std::optional<std::string> message = TextAt(L, 1);
  const std::shared_ptr<AsyncTask> task = TheCurrentTask();
  // Without a text the task is left as it was, so the update loop is not told of an error.
  if (message && task) task->fireError(*message);
  return 0;
}

int GetLocaleText(lua_State* L) {
  const std::optional<std::string> id = TextAt(L, 1);
  return id ? PushOptionalText(L, GameAppVers::GetLocaleText(*id)) : 0;
}

int GetConfig(lua_State* L) {
  const std::optional<std::string> key = TextAt(L, 1);
  if (!key) {
    FWDebugUtil::LogError("getConfig parameters error");
    return 0;
  }
  return PushOptionalText(L, GameAppVers::GetRoute(*key));
}

int GetVersionCompare(lua_State* L) {
  const std::optional<std::string> a = TextAt(L, 1);
  const std::optional<std::string> b = TextAt(L, 2);
  if (!a || !b) {
    FWDebugUtil::LogError("getVersionCompare parameters error");
    // A bad call still gives a number, so the script can compare the result without testing for
    // nil first.
    lua_pushinteger(L, -1);
    return 1;
  }
  lua_pushinteger(L, GameAppVers::checkVersionCompare(*a, *b));
  return 1;
}

int PingByUDPAddr(lua_State* L) { return PushBoolean(L, GameAppVers::PingByUDPAddr()); }

// The line goes to the updater's debug log, which writes nothing. It is still made, since a script may count
// on the __tostring of what it prints being called.
int Print(lua_State* L) {
  lua::PrintedLine(L);
  return 0;
}

struct Entry {
  const char* name;
  lua_CFunction function;
};

// The names as the script sees them. A lua_CFunction carries no data, so Guarded takes its target
// as a template argument, and each entry is an instance of its own.
constexpr Entry kFunctions[] = {
    {"GetFileList", Guarded<GetFileList>},
    {"StartDownloadFile", Guarded<StartDownloadFile>},
    {"ShowDialog", Nothing},
    {"CloseDialog", Nothing},
    {"GetFileMD5", Guarded<GetFileMD5>},
    {"MoveFile", Guarded<MoveFile>},
    {"CopyFile", Guarded<CopyFile>},
    {"SetVersion", Guarded<SetVersion>},
    {"FireProgress", Guarded<FireProgress>},
    {"ReadFile", Guarded<ReadFile>},
    {"DeleteFile", Guarded<DeleteFile>},
    {"ApplyPatch", Guarded<ApplyPatch>},
    {"GetNetworkType", Guarded<GetNetworkType>},
    {"SetVerInfo", Guarded<SetVerInfo>},
    {"OpenUrl", Guarded<OpenUrl>},
    {"CreateCommonAsyncTask", Guarded<CreateCommonAsyncTask>},
    {"SetAsyncTaskFinished", Guarded<SetAsyncTaskFinished>},
    {"SetAsyncTaskError", Guarded<SetAsyncTaskError>},
    {"GetLocaleText", Guarded<GetLocaleText>},
    {"GetConfig", Guarded<GetConfig>},
    {"GetVersionCompare", Guarded<GetVersionCompare>},
    {"PingByUDPAddr", Guarded<PingByUDPAddr>},
};

// Expects the table on top of the stack. Pushing the value moves the table to -2, and lua_setfield
// pops the value again.
void SetText(lua_State* L, const char* key, const std::string& value) {
  lua::PushText(L, value);
  lua_setfield(L, -2, key);
}

}  // namespace

void UpdateAuxFunc::Register(LuaState& state) {
  state.OpenJson();
  lua_State* L = state.Get();
  // Puts the stack back to its height at this point when the function ends.
  const lua::StackGuard guard(L);
  lua_pushcfunction(L, Print);
  lua_setglobal(L, "print");

  lua_newtable(L);
  // These texts are copied once, here. A later SetVersion writes the preference but leaves
  // `currentVer` in the table as it is.
  SetText(L, "appVer", AssetBundleUri::appVersion());
  SetText(L, "currentVer", AssetBundleUri::currentVersion());
  SetText(L, "updateDir", AssetBundleUri::m_dir_update());
  SetText(L, "versDir", AssetBundleUri::m_dir_vers());
  SetText(L, "platform", AssetBundleUri::m_app_platform);
  SetText(L, "appSign", AssetBundleUri::m_app_sign);
  for (const Entry& entry : kFunctions) {
    // Pushed as plain C functions and not through SafeCall, which pushes onto LuaToAddonMgr::m_L,
    // while this table is on the stack of `L`.
    lua_pushcfunction(L, entry.function);
    lua_setfield(L, -2, entry.name);
  }
  lua_setglobal(L, "m6aux");
}

}  // namespace zambro
