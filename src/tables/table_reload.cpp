/*
 * Marks the tables as loaded and starts the game, and on request reads the host tables again in
 * one blocking pass. That pass walks the master list between LoadEnter and LoadLeave, with
 * GetTableFile picking the lines to load.
 */
#include "tables/table_reload.h"

#include "core/app/game_define.h"
#include "core/logging/log.h"
#include "tables/reader/raw_table.h"
#include "tables/rows/row_builder.h"
#include "tables/table_loader.h"

namespace zambro {

void MBLoader::AfterFileInit() {
  // Set first, so that code run by OnGameStart already sees the flag.
  mIsForceDoReload = true;
  GameDefine::OnGameStart();
}

void MBLoader::LoadAll() {
  // The start-up load keeps its caches open between frames, and a second pass would drop them.
  if (MBLoadAux::IsBuilding()) {
    FWDebugUtil::LogError("[MBLoader] reload ignored : the tables are still loading");
    return;
  }
  Table list;
  if (!list.LoadJson(kMasterListUri, kTableTextDir)) return;
  const int fieldUse = list.Fields.Item("use").front().Index;
  const int fieldFile = list.Fields.Item("file").front().Index;

  MBContext::LoadEnter();
  MBContext context;
  for (const Line& line : list.Lines) {
    const std::optional<std::string> name = GetTableFile(line, fieldUse, fieldFile);
    // A table whose Init fails is passed over, and the loop goes on with the next line.
    if (name && context.Init(*name)) context.Load();
  }
  MBContext::LoadLeave();
}

std::optional<std::string> MBLoader::GetTableFile(const Line& ByLine, int fieldUse, int fieldFile) {
  const std::optional<std::string>& use = ByLine.Item(fieldUse);
  return use && IsHostTable(*use) ? ByLine.Item(fieldFile) : std::nullopt;
}

}  // namespace zambro
