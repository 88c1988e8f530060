/*
 * Loads the levels and the recording, chooses the level to play and hands out its prepared rows
 * one by one. ReadLevels fills the list, GetLevelItemToLoad picks an entry by the save, and
 * LoadLevelData makes it current, passes its tables to the puzzle and queues or places its rows.
 * CheckLevelUp repeats that last step for the next level once the score reaches the target. The
 * current level is a pointer into the list, so the list must not change while that pointer is in
 * use. The save's hand recording mode decides whether rows come from the level or from the
 * recording.
 */
#include "puzzle/levels/level_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "platform/serial/fields.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/levels/level_tables.h"
#include "puzzle/model/row_templates.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "services/analytics/analytics.h"
#include "services/script_api/constants.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

constexpr std::string_view kLevelFile = "Game/LevelData";
constexpr std::string_view kRecordingFile = "Game/LevelDataRecording";
// Where a save without a level starts.
constexpr int32_t kLevelAfterTutorial = 2;
constexpr int32_t kDefaultBlowingPercent = 5;
constexpr float kShortestMoveSeconds = 0.01f;

std::string ReadFile(std::string_view name) {
  std::optional<std::string> text = PkgBundleMgr::ABLoadText(name, ".bytes");
  if (!text) throw DataError(Format("{0} is missing", name));
  return std::move(*text);
}

void CheckLevels(std::vector<LevelItem>& levels) {
  // An empty list is only logged, and GetLevelItemToLoad then returns null.
  if (levels.empty()) FWDebugUtil::LogError("{0} holds no levels", kLevelFile);
  for (LevelItem& level : levels) {
    // This changes the level in place, so the list that is stored later no longer holds the
    // rejected parts.
    const std::vector<std::string> faults = DropUnusableData(level);
    if (faults.empty()) continue;
    FWDebugUtil::LogError("{0}, level {1}: {2}", kLevelFile, level.LevelNo,
                          fmt::to_string(fmt::join(faults, "; ")));
  }
}

std::vector<LevelManager::RowTokens> SplitRows(const std::vector<BrickLine>& lines) {
  std::vector<LevelManager::RowTokens> rows;
  rows.reserve(lines.size());
  for (const BrickLine& line : lines) rows.push_back(SplitRowTemplate(line.IndexValues));
  return rows;
}

template <class Test>
LevelItem& FirstOrElseLast(std::vector<LevelItem>& levels, Test test) {
  // The list must not be empty, because back() is undefined then. With levels 1, 2 and 3, asking
  // for number 7 gives the last entry, 3.
  const auto found = std::ranges::find_if(levels, test);
  return found != levels.end() ? *found : levels.back();
}

auto IsNormalLevel(int32_t levelNo) {
  // The number is captured by value, since the returned test outlives the parameter.
  return [levelNo](const LevelItem& level) { return level.LevelNo == levelNo && !level.IsTutorial(); };
}

void LoadTables(const LevelItem& level, SlidePuzzle& puzzle) {
  if (!level.ColorList.empty()) puzzle.mColorProbabilityTable = MakeColorTable(level);
  // A level without colours keeps the table of the level before. The default is filled in only if
  // there is no table yet, as when the first level loaded has no colours.
  if (puzzle.mColorProbabilityTable.empty()) puzzle.mColorProbabilityTable = MakeDefaultColorTable();
  if (!level.BrickList.empty()) puzzle.mCurrentLevelBrickSet = MakeBrickSet(level);
}

void PlaceInitialRows(const LevelItem& level, SlidePuzzle& puzzle) {
  int32_t row = 0;
  // The setup lists rows from the top down, but rows are numbered from the bottom, so it is walked
  // backwards. For lines A, B, C, C goes to row 0, B to row 1 and A to row 2.
  for (auto line = level.BrickSetup.rbegin(); line != level.BrickSetup.rend(); ++line) {
    puzzle.CreateRow(SplitRowTemplate(line->IndexValues), row++, false);
  }
  if (row > 0) puzzle.CreateNextVirtualRow();
}

// A recording sets a time only with a hundredth of a second or more.
bool IsTimeSet(float seconds) { return FloorToInt(seconds * 100.f) >= 1; }

}  // namespace

void LevelManager::ReadLevelConfig() {
  LevelManager& self = SingleInstance();
  self.ReadLevels(ReadFile(kLevelFile));
  self.mRecordingList.reset();
  if (LuaToVenrik::GetIsRecording()) self.ReadRecording(ReadFile(kRecordingFile));
}

void LevelManager::ReadRecording(std::string_view xml) {
  mRecordingList = ParseRecording(xml);
  // The split rows match the lines of the recording index for index, and GetNextVirtualRowArray
  // relies on that.
  mRecordsNextVirtualRowList = SplitRows(mRecordingList.value_or(SlideRecording()).BrickSetup);
  mRecordsNextVirtualRowCounter = 0;
  // Only the first malformed row is reported, and it stays in the list so that the indexes still
  // match.
  const auto malformed = std::ranges::find_if(mRecordsNextVirtualRowList, [](const RowTokens& row) {
    return !ParseRowTemplate(row, TokenSuffix::Color);
  });
  if (malformed == mRecordsNextVirtualRowList.end()) return;
  FWDebugUtil::LogError("{0}: its row \"{1}\" is malformed", kRecordingFile,
                        fmt::to_string(fmt::join(*malformed, ",")));
}

void LevelManager::ReadLevels(std::string_view xml) {
  // Parsing and checking work on a local list, so a DataError leaves the stored levels and the
  // current one untouched.
  SlideLevels levels = ParseLevels(xml).value_or(SlideLevels());
  CheckLevels(levels.LevelListItem);
  // The pointer refers to an element of the old list, which the assignment below replaces.
  mCurrentLevelItem = nullptr;
  mLevelsList = std::move(levels);
}

LevelItem* LevelManager::GetLevelItemToLoad() {
  std::vector<LevelItem>& levels = mLevelsList.LevelListItem;
  if (levels.empty()) return nullptr;

  const GameSave& save = GameSave::GetInstance();
  // This must run while mCurrentLevelItem is still the level being left, because its target
  // becomes the new start of the progress bar.
  UpdatePreviousTarget(save.mCurrentLevel);
  const int32_t levelNo = save.mCurrentLevel > 0 ? save.mCurrentLevel : kLevelAfterTutorial;
  LevelItem& level = save.mTutorialMode ? FirstOrElseLast(levels, &LevelItem::IsTutorial)
                                        : FirstOrElseLast(levels, IsNormalLevel(levelNo));
  level.PreviousLevelUpScore = mPreviousLevelUpScore;
  return &level;
}

void LevelManager::UpdatePreviousTarget(int32_t levelNo) {
  // If neither the current level nor the list offers a target, the earlier value stays. On a fresh
  // start at saved level 5, the bar begins at the target of normal level 4.
  if (mCurrentLevelItem != nullptr && mCurrentLevelItem->TargetLevelUpScore != 0) {
    mPreviousLevelUpScore = mCurrentLevelItem->TargetLevelUpScore;
  } else if (levelNo == 1) {
    mPreviousLevelUpScore = 0;
  } else if (mCurrentLevelItem == nullptr && levelNo > 1) {
    const auto before = std::ranges::find_if(mLevelsList.LevelListItem, IsNormalLevel(levelNo - 1));
    if (before != mLevelsList.LevelListItem.end()) mPreviousLevelUpScore = before->TargetLevelUpScore;
  }
}

// The level must be an element of mLevelsList, since its address is kept.
void LevelManager::LoadLevelData(LevelItem& level) {
  GameSave& save = GameSave::GetInstance();
  // This has to be read before the pointer is set below, or it would be false even for the first
  // level after a reset.
  const bool isGameStart = mCurrentLevelItem == nullptr;
  save.mCurrentLevel = level.LevelNo;
  mCurrentLevelItem = &level;

  const Ref<SlidePuzzle> puzzle = SlidePuzzle::mainInstance;
  if (!puzzle) return;
  LoadTables(level, *puzzle);
  // Normal levels and hand recording queue their rows to rise later. A tutorial puts them straight
  // on the board, but only at the start of a game and on an empty saved board, so a game in
  // progress is not built over.
  if (save.mHandRecordingMode || !level.IsTutorial()) {
    NextVirtualRowPrepare();
  } else if (isGameStart && board::IsEmpty(save.mBoardMatrix)) {
    PlaceInitialRows(level, *puzzle);
  }
}

void LevelManager::CheckLevelUp() {
  if (mCurrentLevelItem == nullptr) return;
  const int32_t target = mCurrentLevelItem->TargetLevelUpScore;
  // A target of 0 is met by any score from 0 up. The start of the progress bar then keeps its
  // earlier value.
  if (GameSave::GetInstance().mCurrentScore < target) return;
  if (target != 0) mPreviousLevelUpScore = target;

  const int32_t nextNo = WrappingAdd(mCurrentLevelItem->LevelNo, 1);
  FWDebugUtil::LogNote("LEVEL UP!! : {0}", nextNo);
  // Doubled braces are literal ones for fmt, so for level 7 the text is {"id":"7"}.
  GoogleFirebaseMgr::LogEvent("GameLevelUp", fmt::format(R"({{"id":"{}"}})", nextNo));

  // Unlike the choice at the start, this also accepts a tutorial level with the right number. Past
  // the highest number the last entry is loaded again.
  LevelItem& next = FirstOrElseLast(mLevelsList.LevelListItem,
                                    [nextNo](const LevelItem& level) { return level.LevelNo == nextNo; });
  next.PreviousLevelUpScore = mPreviousLevelUpScore;
  LoadLevelData(next);
  SlidePuzzle::WriteLevelUpToGUI();
}

void LevelManager::NextVirtualRowPrepare() {
  mNextVirtualRowList.clear();
  mNextVirtualRowCounter = 0;
  if (mCurrentLevelItem != nullptr) mNextVirtualRowList = SplitRows(mCurrentLevelItem->BrickSetup);
}

bool LevelManager::TestIsNextVirtualRowEmpty() {
  const LevelManager& self = SingleInstance();
  return GameSave::GetInstance().mHandRecordingMode
             ? self.mRecordsNextVirtualRowCounter < self.mRecordsNextVirtualRowList.size()
             : self.mNextVirtualRowCounter < self.mNextVirtualRowList.size();
}

const LevelManager::RowTokens* LevelManager::GetNextVirtualRowArray() {
  if (!TestIsNextVirtualRowEmpty()) return nullptr;
  LevelManager& self = SingleInstance();
  if (!GameSave::GetInstance().mHandRecordingMode)
    return &self.mNextVirtualRowList[self.mNextVirtualRowCounter++];

  const size_t index = self.mRecordsNextVirtualRowCounter++;
  // The timings that belong to this row take effect before the caller gets the row.
  if (self.mRecordingList) self.ApplyRecordedLine(self.mRecordingList->BrickSetup.at(index));
  return &self.mRecordsNextVirtualRowList[index];
}

void LevelManager::ApplyRecordedLine(const BrickLine& line) {
  // A count below 1 leaves the former one in force, and a larger one is capped at the board's
  // height.
  if (line.NextRows >= 1) mRecordsNextRowsCount = std::min(line.NextRows, BrickConstants::mBoardHeight);
  if (IsTimeSet(line.MoveTime)) {
    // MoveTime sets both speeds, and UpTime below then replaces the rising one, so the order
    // matters. With MoveTime 0.3 and UpTime 0.1, rows fall in 0.3 and rise in 0.1.
    SlidePuzzle::RowsUpMoveTime = SlidePuzzle::RowsFallMoveTime =
        std::max(kShortestMoveSeconds, line.MoveTime);
  }
  if (IsTimeSet(line.UpTime)) {
    SlidePuzzle::RowsUpMoveTime = std::max(kShortestMoveSeconds, line.UpTime);
    SlidePuzzle::RowsUpInGroup = true;
  }
}

int32_t LevelDifficulty::GetProbabilityBlowingLevel(int32_t level) {
  const MBDataBlowingProb* row = MBDataBlowingProb::Find(level);
  return row != nullptr ? row->prob : kDefaultBlowingPercent;
}

}  // namespace zambro
