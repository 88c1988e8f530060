// The list of levels, the level being played, and the state of the game that outlasts the board's scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/levels/level_file.h"

struct lua_State;

namespace zambro {

class LevelManager {
 public:
  // A row template, cut at its commas.
  using RowTokens = std::vector<std::string>;

  static constexpr std::string_view kLeagueSkin = "LeagueSkin";
  static constexpr std::string_view kHordeSkin = "HordeSkin";

  // The name of the board's skin.
  static inline std::string ChessSkinClassic{kLeagueSkin};

  static LevelManager& SingleInstance() {
    static LevelManager instance;
    return instance;
  }
  static void Register(lua_State* L);

  // Levels (level_manager.cpp).
  // Throws when a file is missing or malformed.
  static void ReadLevelConfig();
  // What cannot be played is logged and left out.
  void ReadLevels(std::string_view xml);
  void ReadRecording(std::string_view xml);
  // Null when there are no levels.
  LevelItem* GetLevelItemToLoad();
  void LoadLevelData(LevelItem& level);
  void CheckLevelUp();
  void NextVirtualRowPrepare();
  // Despite the name, true while a template row is left.
  static bool TestIsNextVirtualRowEmpty();
  // Null when none is.
  static const RowTokens* GetNextVirtualRowArray();

  // The game (game_state.cpp).
  // Despite the name, true for the skin that is not made of ClassicSkin's bricks.
  static bool GetIsClassic() { return ChessSkinClassic == kLeagueSkin; }
  static void TestSkin_OnGameStart();
  static void OnBeginScene();
  void ResetLevelScene();
  static void LoadSavedGame();
  std::optional<bool> CheckLevelOver();
  static bool GetIsLevelOver() { return SingleInstance().mIsLevelOver.has_value(); }
  void FindAndAnimateCrashedBlocksForRevival();
  void FindAndAnimateCrashedBlocksOnGameOver();
  // The leftmost brick of the highest row above row 0; 0 without one.
  static int32_t GetTopBrickIdFirst();

  SlideLevels mLevelsList;
  std::optional<SlideRecording> mRecordingList;
  // In `mLevelsList`. Null from a reset until a level is loaded.
  LevelItem* mCurrentLevelItem = nullptr;
  int32_t mPreviousLevelUpScore = 0;
  // Nothing while the game runs, and false once it is lost.
  std::optional<bool> mIsLevelOver;

  std::vector<RowTokens> mNextVirtualRowList;
  size_t mNextVirtualRowCounter = 0;
  std::vector<RowTokens> mRecordsNextVirtualRowList;
  size_t mRecordsNextVirtualRowCounter = 0;
  // In a recording, how many rows the board keeps filled.
  int32_t mRecordsNextRowsCount = 1;

 private:
  void UpdatePreviousTarget(int32_t levelNo);
  void ApplyRecordedLine(const BrickLine& line);
};

class LevelDifficulty {
 public:
  // The percentage of electric bricks among those whose kind a template leaves open.
  static int32_t GetProbabilityBlowingLevel(int32_t level);
};

}  // namespace zambro
