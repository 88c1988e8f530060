// The booster stock's file, and the counts that the scripts keep for it in their own save.
#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "core/save/save_json.h"
#include "core/save/side_file.h"
#include "core/save/side_file_format.h"
#include "platform/device/files.h"
#include "platform/serial/nrbf.h"

namespace zambro {
namespace {

struct BoosterKind {
  BoosterTypeEnum type;
  std::string_view scriptKey;
  int32_t firstCount;
};

constexpr std::array<BoosterKind, 3> kKinds{{{BoosterTypeEnum::BlowingBrick, "BlowingItem", 2},
                                             {BoosterTypeEnum::CleanColor, "CleanColorItem", 1},
                                             {BoosterTypeEnum::WrenchBoard, "WrenchBoardItem", 1}}};

// A file that cannot be read may still be sound, so that failure is passed on and the file stays. A damaged
// one is kept aside, and `isDamaged` tells of it.
std::optional<GameInBoosters> ReadStock(bool* isDamaged = nullptr) {
  try {
    if (const auto bytes = ReadSideFile(GameSave::kBoosterFile)) return DecodeBoosters(*bytes);
  } catch (const nrbf::Error& error) {
    FWDebugUtil::LogError("GameSave error : {0}", KeepDamagedSideFile(GameSave::kBoosterFile, error));
    if (isDamaged) *isDamaged = true;
  }
  return std::nullopt;
}

// Reads every count before it changes one.
void TakeScriptCounts(const GameSave& save, size_t mostKeys = kKinds.size()) {
  if (save.mSceneSave.empty()) return;
  const Json scriptSave = ParseSaveJson(save.mSceneSave);
  std::vector<BoosterItem> counts;
  for (const BoosterKind& kind : kKinds) {
    if (counts.size() == mostKeys) break;
    if (const std::optional<int32_t> count = ReadSavedInt(scriptSave, kind.scriptKey)) {
      counts.push_back({.BoosterName = kind.type, .Count = *count});
    }
  }
  for (const BoosterItem& counted : counts) {
    if (BoosterItem* item = GameSave::FindBoosterItem(counted.BoosterName)) item->Count = counted.Count;
  }
}

// A first stock heeds only the first key that the scripts' save holds. One that stands in for a file that
// is damaged or out of reach takes every count that the scripts' save still holds, as the file's would.
void MakeFirstStock(GameSave& save, size_t mostKeys = 1) {
  std::vector<BoosterItem>& items = save.mCurrentGameBoosters.emplace().BoosterList;
  for (const BoosterKind& kind : kKinds)
    items.push_back({.BoosterName = kind.type, .Count = kind.firstCount});
  TakeScriptCounts(save, mostKeys);
}

void GoOnWithoutFile(GameSave& save) {
  if (save.mCurrentGameBoosters) {
    TakeScriptCounts(save);
  } else {
    MakeFirstStock(save, kKinds.size());
  }
}

}  // namespace

std::optional<GameInBoosters> GameSave::LoadGameBooster() {
  try {
    return ReadStock();
  } catch (const FileError&) {
    return std::nullopt;
  }
}

void GameSave::SaveGameBoostersList(bool /*important*/) {
  const std::optional<GameInBoosters>& stock = GetInstance().mCurrentGameBoosters;
  if (stock) WriteSideFile(kBoosterFile, EncodeBoosters(*stock));
}

void GameSave::BoosterCreateDefault() {
  MakeFirstStock(*this);
  SaveGameBoostersList();
}

void GameSave::BoostersList_OnGameStart() {
  GameSave& save = GetInstance();
  bool isDamaged = false;
  try {
    save.mCurrentGameBoosters = ReadStock(&isDamaged);
  } catch (const FileError&) {
    GoOnWithoutFile(save);
    return;
  }
  // The game starts whether or not the stock reaches the disk. It holds in memory, and the next change of a
  // count writes it again. The failure is told as the load of the progress, which runs this, tells its own.
  try {
    if (isDamaged) {
      MakeFirstStock(save, kKinds.size());
      SaveGameBoostersList();
    } else if (!save.mCurrentGameBoosters || save.mCurrentGameBoosters->BoosterList.empty()) {
      save.BoosterCreateDefault();
    } else if (!save.mSceneSave.empty()) {
      TakeScriptCounts(save);
      SaveGameBoostersList();
    }
  } catch (const FileError& error) {
    if (!error.IsRepeat()) FWDebugUtil::LogError("GameSave error : {0}", error);
  }
}

BoosterItem* GameSave::FindBoosterItem(BoosterTypeEnum boosterType) {
  std::optional<GameInBoosters>& stock = GetInstance().mCurrentGameBoosters;
  if (!stock) return nullptr;
  const auto item = std::ranges::find(stock->BoosterList, boosterType, &BoosterItem::BoosterName);
  return item == stock->BoosterList.end() ? nullptr : &*item;
}

}  // namespace zambro
