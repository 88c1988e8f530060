// The start-up load of every table, for the host and for scripts at once. Files are read by the package
// store's threads, well ahead of the table that is being built.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/object.h"
#include "platform/lua/references.h"
#include "platform/routines/routine.h"
#include "resources/store/request.h"
#include "tables/columns/lua_to_mb.h"
#include "tables/reader/descriptor.h"

namespace zambro {

class Component;
class MBContext;
class RawAsset;

class MBLoadAux {
 public:
  MBLoadAux();
  ~MBLoadAux();

  // Starts the load as a routine of the application's component, once for each process.
  static void Init(Ref<Component> application);

  // True when no start-up load is running. Otherwise the main thread helps with the reading from now on.
  static bool LoadCheck();
  // False again once the load has ended, however it did.
  static bool IsBuilding() { return mIsBuilding; }

 private:
  struct TableInfo {
    void CloseFiles();

    std::string nameTag;
    std::string fileUri;
    bool useLua = false;
    bool useCS = false;
    std::optional<RawConfig> config;  // Stays null for a table that is skipped.
    std::vector<RequestPtr> filesReq;
    std::vector<std::shared_ptr<RawAsset>> files;
  };

  static void RemoveStaleVersions();
  static std::optional<RawConfig> LoadTableConfig(const std::string& fileUri);
  static void RequestFiles(TableInfo& table);
  static bool TakeFiles(TableInfo& table);

  // The routine owns its loader, so the requests and script values go when it ends or is stopped.
  static Routine LoadAll(std::unique_ptr<MBLoadAux> loader);
  bool LoadTableInfos();
  void VerifyPost();
  void OpenScriptSide();
  Routine LoadFiles();
  void BuildTable(TableInfo& table, MBContext& context);
  void DoLuaLoad(const TableInfo& table);

  static inline bool mIsBuilding = false;
  // Stays set when the master list cannot be read: the tables will never be ready.
  static inline bool mIsUnfinished = false;
  static inline bool mIsWaiting = false;

  std::vector<TableInfo> mTableInfos;
  size_t mLoadIndex = 0;  // The table being built.
  size_t mPostIndex = 0;  // The next one whose files are to be requested.
  LuaTable mLuaPreloadMB;
  std::unique_ptr<LuaToMB::Context> mLuaContext;
};

}  // namespace zambro
