// A board with a grid and two goal slots but none of its other companions, in the running game.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board_view/goals/goal_slot.h"
#include "core/save/game_save.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/levels/level_manager.h"
#include "support/board_check.h"
#include "support/board_picture.h"
#include "support/game_test.h"
#include "ui/frames/frame_registry.h"

namespace zambro::test {

// Builds a running game around one board, so that a test can put a position on it, let frames pass
// and compare the matrix, the score and the events. The usual path is SavedGame, which turns a
// picture into a game in progress, then Resume, which stores and loads it, then RunUntil or
// Settle. Board state is read back from the GameSave singleton, which tests also change directly.
// A test that needs other levels calls UseLevels before it loads.
class BoardTest : public GameTest {
 protected:
  // Its rows hardly ever fill by themselves.
  static constexpr std::string_view kSparseBricks =
      "<BrickList><Brick BrickType='Empty' BrickLength='4' Probability='50'/>"
      "<Brick BrickType='Normal' BrickLength='3' Probability='50'/></BrickList>";

  BoardTest() {
    Boot();
    GameSave::OnGameStart();
    Save().mCurrentUserPref->TutorialIsPlayed = true;
    UseLevels(Level(1, 1'000'000, kSparseBricks));
    M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs args) {
      std::string& event = mEvents.emplace_back(name);
      for (const Variant& argument : args) event += " " + ToString(argument);
    };

    const Ref<SceneObject> root = SceneObject::Create("Board");
    // Inactive while it is put together: the grid, the effects parent and the goals with both
    // slots are assigned before the board is activated.
    root->SetActive(false);
    // Flights take their time from distances in the world.
    root->GetTransform().SetLocalScale(Vec3(BrickConstants::Pix2InvScrHeight));
    mBoard = root->AddComponent<SlidePuzzle>();
    mBoard->BrickGrid = SceneObject::Create("Grid", root);
    mBoard->EffectParentCtrl = SceneObject::Create("Effects", root);
    mBoard->GoalsCtrl = SceneObject::Create("Goals", root);
    mGoals = mBoard->GoalsCtrl->AddComponent<GoalManager>();
    mGoals->Goal1 = SceneObject::Create("Goal1", mBoard->GoalsCtrl)->AddComponent<GoalUi>();
    mGoals->Goal2 = SceneObject::Create("Goal2", mBoard->GoalsCtrl)->AddComponent<GoalUi>();
    root->SetActive(true);
  }
  // The observer is static and its lambda captures this, so it must not outlive the fixture.
  ~BoardTest() override { M5UI2DParent::mObserver = nullptr; }

  static GameSave& Save() { return GameSave::GetInstance(); }
  static BoardPicture Picture() { return ToPicture(Save().mBoardMatrix); }

  static std::string Level(int number, int target, std::string_view inside = {}, bool isTutorial = false) {
    return Format(
        "<LevelListItem LevelNo='{0}' TargetLevelUpScore='{1}' TutorialLevel='{2}'>{3}</LevelListItem>",
        number, target, isTutorial ? 1 : 0, inside);
  }
  static void UseLevels(const std::string& levels) {
    LevelManager::SingleInstance().ReadLevels("<Levels>" + levels + "</Levels>");
  }

  // At level 1. Every brick is blue; E and L are electric, G holds gems and F is frozen.
  static GameInProgress SavedGame(const BoardPicture& picture) {
    GameInProgress game;
    game.CurrentLevelNo = 1;
    // One past 'z', that is 123, so that ids given to new bricks stay clear of the letters.
    game.BrickIdCounter = 'z' + 1;
    game.BoardMatrix = ToBoard(picture);
    for (const PlacedBrick& brick : board::Bricks(game.BoardMatrix)) {
      // The lookup adds a default record, which a brick without one of the special letters keeps
      // apart from its position.
      BrickFeatureSerializable& record = game.CurrentLevelBrickFeatureList[brick.id];
      record.X = brick.column;
      record.Y = brick.row;
      const char letter = LetterOf(brick.id);
      if (letter == 'E' || letter == 'L') record.mBrickType = BrickTypeEnum::Blowing;
      if (letter == 'G') record.mBrickType = BrickTypeEnum::Bonus;
      if (letter == 'F') record.mBrickThemeType = BrickThemeTypeEnum::Frozen;
    }
    return game;
  }

  // These return before the board's first step.
  static void Load() {
    RunScript("LevelManager.LoadLevel()");
    RunUntil([] { return LevelManager::SingleInstance().mCurrentLevelItem != nullptr; });
  }
  static void Resume(const GameInProgress& game) {
    // Has to be in the save before the level loads, since loading is what picks it up.
    Save().mSavedGameInProgress = game;
    Load();
  }

  static void Settle() {
    // A fresh load has not stepped yet, so the board gets frames before it is asked whether it
    // rests.
    RunFrames();
    RunUntil(IsBoardAtRest);
    EXPECT_EQ(FindBoardFlaw(), std::nullopt);
  }

  // Matches by prefix: a bare name counts its events whatever their arguments, and
  // "ZAMBRO_GAME_LEVEL_UP 2" would also count level 20.
  int CountEvents(std::string_view start) const {
    return static_cast<int>(std::ranges::count_if(
        mEvents, [start](const std::string& event) { return event.starts_with(start); }));
  }

  Ref<SlidePuzzle> mBoard;
  Ref<GoalManager> mGoals;
  // Each with its arguments after it.
  std::vector<std::string> mEvents;
};

}  // namespace zambro::test
