/*
 * Loads the tables of the master list in a coroutine spread over frames. LoadAll reads the list,
 * posts the first file requests, opens the script side and then runs LoadFiles, which builds the
 * tables in list order while VerifyPost keeps requests ahead of it. Two indices walk the one
 * mTableInfos vector, mPostIndex in front and mLoadIndex behind. A table goes from RequestFiles
 * through TakeFiles to BuildTable, which fills the host rows, the Lua table or both.
 */
#include "tables/table_loader.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/files/raw_asset.h"
#include "core/logging/log.h"
#include "core/profiling/tiny_perf.h"
#include "core/routines/coroutine_tool.h"
#include "platform/device/files.h"
#include "platform/scene/component.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"
#include "scripting/host/script_host.h"
#include "tables/columns/column_builder.h"
#include "tables/reader/raw_table.h"
#include "tables/rows/row_builder.h"
#include "tables/table_reload.h"

namespace zambro {
namespace {

// Enough to keep the loader threads busy, and few enough to keep the frames short.
constexpr size_t kMostTablesAhead = 40;
constexpr size_t kMostPostsAtOnce = 9;

}  // namespace

// The flag follows the lifetime of the loader: it is set while Init makes the argument for
// LoadAll, and cleared when the loader goes, even if the routine is stopped halfway.
MBLoadAux::MBLoadAux() { mIsBuilding = true; }

MBLoadAux::~MBLoadAux() { mIsBuilding = false; }

void MBLoadAux::Init(Ref<Component> application) {
  if (std::exchange(MBLoader::mIsForceDoLoaded, true)) return;
  RemoveStaleVersions();
  mIsUnfinished = true;
  mIsWaiting = false;
  CoroutineToolX::X_StartBoostCoroutine(application, "MBLoadAux.LoadAll",
                                        LoadAll(std::make_unique<MBLoadAux>()));
}

bool MBLoadAux::LoadCheck() {
  if (mIsUnfinished) mIsWaiting = true;
  return !mIsUnfinished;
}

void MBLoadAux::RemoveStaleVersions() {
  const std::string versions = AssetBundleUri::m_dir_vers();
  // The inner use guards one folder at a time, so a folder that cannot be removed does not keep
  // the others. The outer use covers the listing itself.
  const auto tolerate = [](const auto& action) {
    try {
      action();
    } catch (const FileError& error) {
      FWDebugUtil::LogWarning("[MBLoadAux] stale version left : {0}", error.what());
    }
  };
  tolerate([&] {
    for (const files::Entry& entry : files::List(versions)) {
      if (!entry.isFolder || entry.name == AssetBundleUri::currentVersion()) continue;
      tolerate([&] { files::RemoveFolder(versions + entry.name); });
    }
  });
}

Routine MBLoadAux::LoadAll(std::unique_ptr<MBLoadAux> loader) {
  const TinyPerf perf("MBLoadVerify");
  if (!loader->LoadTableInfos()) co_return;
  loader->VerifyPost();
  co_yield EndOfFrame{};

  loader->OpenScriptSide();
  Routine loadFiles = CoroutineTool::SafeCoroutine("MBLoadVer.LoadFiles", loader->LoadFiles());
  co_yield std::move(loadFiles);
  // The loader goes before mIsUnfinished is cleared, so IsBuilding() is already false when
  // LoadCheck() turns true.
  loader.reset();
  mIsUnfinished = false;
}

bool MBLoadAux::LoadTableInfos() {
  RawTable list;
  if (!list.LoadJson(kMasterListUri, kTableTextDir)) {
    FWDebugUtil::LogError("[MBLoadAux] failed load index_list");
    return false;
  }
  const int fieldFile = list.Fields.Item("file").front().Index;
  const int fieldUse = list.Fields.Item("use").front().Index;
  for (const RawLine* line = list.Head(); line != nullptr; line = line->GetNext()) {
    const RawText* file = line->GetText(fieldFile);
    const RawText* use = line->GetText(fieldUse);
    if (file == nullptr || use == nullptr) continue;
    const std::string name(file->View());
    // The values follow the order of the fields, with useLua before useCS. A use of "x" sets both,
    // "u" only useLua and "c" only useCS; a line with none of these letters is dropped.
    TableInfo table{name, kDescriptorDir + name, IsScriptTable(use->View()), IsHostTable(use->View())};
    if (table.useLua || table.useCS) mTableInfos.push_back(std::move(table));
  }
  return true;
}

void MBLoadAux::VerifyPost() {
  // The nearest of three limits wins. With 100 tables, 36 of them posted and table 3 being built,
  // the limits are 100, 43 and 45, so this call posts 36 to 42.
  const size_t end =
      std::min({mTableInfos.size(), mLoadIndex + kMostTablesAhead, mPostIndex + kMostPostsAtOnce});
  while (mPostIndex < end) RequestFiles(mTableInfos[mPostIndex++]);
}

void MBLoadAux::RequestFiles(TableInfo& table) {
  std::optional<RawConfig> config = LoadTableConfig(table.fileUri);
  if (!config) return;

  std::vector<RequestPtr> requests;
  for (const std::string& file : config->Files()) {
    const std::string name = kTableTextDir + file;
    if (!requests.emplace_back(PkgBundleMgr::LoadAsync(name))) {
      FWDebugUtil::LogError("MBLoadVer: failed load async file : {0}", name);
      return;
    }
  }
  // Reached only when each file has its request. An early return leaves config null, by which
  // LoadFiles knows to skip the table.
  table.config = std::move(config);
  table.filesReq = std::move(requests);
}

std::optional<RawConfig> MBLoadAux::LoadTableConfig(const std::string& fileUri) {
  const std::optional<std::string> json = PkgBundleMgr::ABLoadText(fileUri, kDescriptorExtension);
  if (!json) {
    FWDebugUtil::LogError("MBLoadVer: failed load config : {0}", fileUri);
    return std::nullopt;
  }
  try {
    std::optional<RawConfig> config = RawConfig::TryParse(*json);
    // A returned config names at least one file. A missing or empty list ends as nullopt, like a
    // text that does not parse.
    if (config && config->files && !config->files->empty()) return config;
    FWDebugUtil::LogError(config ? "MBLoadVer: json empty files : {0}" : "MBLoadVer: bad json format : {0}",
                          fileUri);
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("bad config file {0} \ntext{1},Exception {2}", fileUri, *json, error);
  }
  return std::nullopt;
}

void MBLoadAux::OpenScriptSide() {
  lua_State* L = LuaToAddonMgr::m_L;
  lua_newtable(L);
  // The reference must be taken while the new table is on top of the stack, before RawSetField
  // stores that table as a global.
  mLuaPreloadMB = LuaTable(L, -1);
  lua::RawSetField(L, LUA_GLOBALSINDEX, "_PreloadMB");
  mLuaContext = std::make_unique<LuaToMB::Context>(L);
}

Routine MBLoadAux::LoadFiles() {
  MBContext::LoadEnter();
  MBContext context;
  for (; mLoadIndex < mTableInfos.size(); ++mLoadIndex) {
    // After this call mPostIndex is above mLoadIndex, so a null config below means that the
    // request failed, not that it is still to come.
    VerifyPost();
    // The reference is held across yields, which works because mTableInfos does not change size
    // once LoadTableInfos is done.
    TableInfo& table = mTableInfos[mLoadIndex];
    if (!table.config) continue;

    for (const RequestPtr& request : table.filesReq) {
      while (!request->IsDone()) {
        // Until LoadCheck has been called, this loop just looks again each frame. Afterwards it
        // also flushes the worker before each yield.
        if (mIsWaiting) PkgBundleWorker::Flush(1);
        co_yield EndOfFrame{};
      }
    }
    if (TakeFiles(table)) BuildTable(table, context);
    table.CloseFiles();
  }
  MBContext::LoadLeave();
  // Must follow the last table, because it switches the rows from replacing to merging and starts
  // the game.
  MBLoader::AfterFileInit();
}

// Empties filesReq and moves on the files that did arrive, even when one is missing, so that
// CloseFiles can dispose of them. Only the first failure is logged.
bool MBLoadAux::TakeFiles(TableInfo& table) {
  bool isWhole = true;
  for (const RequestPtr& request : std::exchange(table.filesReq, {})) {
    if (auto file = request->data().As<RawAsset>()) {
      table.files.push_back(std::move(file));
    } else if (std::exchange(isWhole, false)) {
      FWDebugUtil::LogError("[MBLoadAux] failed commit async file : {0}", request->mAssetInfo->name);
    }
  }
  return isWhole;
}

void MBLoadAux::BuildTable(TableInfo& table, MBContext& context) {
  // useCS is tested first, so a table for scripts alone is not parsed here. A failed parse skips
  // the host rows but not the Lua load.
  if (RawTable raw; table.useCS && raw.LoadConfig(table.fileUri, *table.config, table.files)) {
    context.Load(table.nameTag, raw);
  }
  if (table.useLua) DoLuaLoad(table);
}

void MBLoadAux::DoLuaLoad(const TableInfo& table) {
  lua_State* L = LuaToAddonMgr::m_L;
  const lua::StackGuard guard(L);
  mLuaPreloadMB.Push(L);
  const int preloaded = lua_gettop(L);
  lua_createtable(L, LuaToMB::Context::kResults, 0);
  // On failure nothing is stored under the table's name in mLuaPreloadMB.
  if (!mLuaContext->LoadConfig(L, table.fileUri, *table.config, table.files)) return;
  // lua_rawseti pops the top value, so counting down puts the value pushed last at the highest
  // entry and the first at entry 1. The results table sits at preloaded + 1, just below those
  // values.
  for (int entry = LuaToMB::Context::kResults; entry > 0; --entry) lua_rawseti(L, preloaded + 1, entry);
  lua::RawSetField(L, preloaded, table.nameTag);
}

void MBLoadAux::TableInfo::CloseFiles() {
  // The list is emptied before the files are disposed of, so a second call finds nothing to do.
  for (const auto& file : std::exchange(files, {})) file->Dispose();
}

}  // namespace zambro
