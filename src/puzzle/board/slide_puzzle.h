// The board: the component that plays the rules on the matrix in GameSave, one step a frame. The model
// changes at once, and the next step waits until the animation queue has shown the change.
//
// Static operations act on the board of the loaded scene, and do nothing or give a fallback without one.
//
// Its members lie by topic in puzzle/board/: bricks.cpp (records and objects of bricks), moves.cpp (a
// player's slide), settle.cpp (the frame's step, falls, saving), clears.cpp (full rows and their scores),
// blasts.cpp (electric bricks), rows.cpp (new rows, the preview), lifecycle.cpp (a game from start to end),
// game_over.cpp (a full board, the revival) and scene_hooks.cpp (the scene's objects, the present panel, the
// character's moods); touches are in board_view/bricks/touch_controller.cpp, skins in
// board_view/skins/skin_switch.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/shared_list.h"
#include "core/routines/every_trigger.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "puzzle/board/blowing_neighbor.h"
#include "puzzle/model/board_rules.h"
#include "puzzle/model/brick_feature.h"
#include "puzzle/model/level_bricks.h"

namespace zambro {

class BoardFillCtrl;
class BoardProgressCtrl;
class BrickWidget;
class GlueStageCtrl;
class GoalManager;
class Label;
class MoveSuggester;
class PopBrickCountCtrl;
class PresentAdPanel;
class RisingMultiplierCtrl;
class SabraEmotionCtrl;
struct RowToken;

class SlidePuzzle final : public Component {
  ZAMBRO_TYPE(SlidePuzzle, Component)
 public:
  // The touch controller and what a touch is doing; see board_view/.
  class CONTROL_T;
  struct UserAction;

  static constexpr std::string_view kBrickTag = "BrickUi";
  static constexpr std::string_view kPreviewTag = "VirtualBrick";
  static constexpr float kDefaultMoveSeconds = 0.3f;

  static inline Ref<SlidePuzzle> mainInstance;
  static inline float RowsUpMoveTime = kDefaultMoveSeconds;
  static inline float RowsFallMoveTime = kDefaultMoveSeconds;
  // In a recording: the next fill pushes all its rows at once.
  static inline bool RowsUpInGroup = false;

  static Ref<SlidePuzzle> SingleInstance() { return mainInstance; }
  static bool GetIsGameIdle() { return mainInstance && mainInstance->mIsGameIdle; }
  static bool GetIsAllowTap() { return mainInstance && mainInstance->mAllowTap; }
  static bool GetIsGameCanRun() { return mainInstance && mainInstance->mIsGameCanRun; }
  // Idle, with nothing queued, running or still to settle. A paused board can be.
  static bool GetIsAtRest();
  // A booster's show has changed the board, and what follows from that has yet to settle.
  static void MarkUnsettled() {
    if (mainInstance) mainInstance->mIsUnsettled = true;
  }

  // Bricks (bricks.cpp).
  // The base of a new brick's id, to which the caller adds its length.
  static int32_t BrickIdCounter();
  // Null when the brick has no record.
  static BrickFeature* GetBrickFeature(int32_t brickId);
  static void RemoveBrickFeature(int32_t brickId);
  // A brick's object is named by its id.
  static Ref<SceneObject> FindBrickTransform(std::string_view brickTag);
  static Ref<SceneObject> FindBrickObject(int32_t brickId);
  static Ref<BrickWidget> FindBrickWidget(int32_t brickId);
  static bool IsElectric(int32_t brickId);
  static bool IsFrozen(int32_t brickId);
  void HandBackTagged(std::string_view tag) const;
  static void PlaceWidget(BrickWidget& widget, const PlacedBrick& brick, CollectGoal goods, float y);
  // Makes an object for every brick of the matrix.
  void CreateRowsForSavedGame();
  // The end of a destroy animation: sends the brick's goal items off and hands its object back.
  static void StartCollectAndCacheBrick(int32_t brickId);
  // Where a brick's goal items leave from, as its object shows it: its leftmost column, its position, and the
  // goods goal that it carries.
  struct GoalItemSource {
    int32_t column = 0;
    Vec3 position{0.f};
    CollectGoal carried = CollectGoal::None;
  };
  static GoalItemSource GoalItemSourceOf(const BrickWidget& widget);
  // Sends the goal items of a brick whose record is still there, from where its object was.
  static void SendGoalItems(int32_t brickId, const GoalItemSource& source);

  // Moves (moves.cpp).
  // The free cells to the left and to the right.
  static std::array<int32_t, 2> GetMoveSpace(int32_t BrickId);
  static void GetMovableBlocks(SharedList<int32_t>& moveBlocksList);
  // Whether a drag that ends now may be committed: it still fits, and the board is running and at rest.
  static bool CanCommitMove(int32_t BrickId, int32_t X0, int32_t BrickInRow);
  // Commits a drag from column `X0` to column `BrickInRow`.
  static void ObjectDragged(int32_t BrickId, int32_t X0, int32_t BrickInRow);

  // Settling (settle.cpp, clears.cpp, blasts.cpp). The first two tell whether they changed the board.
  bool FallFreeBricks();
  bool DestroyBricks();
  // Queues the destroy animation. The second argument is null for a brick of a cleared row.
  void RemoveABrick(int32_t brickId, const BlowingNeighbor* brickBlowingNeighbor);
  // The electric booster's blast.
  void RemoveOneBlowingBrick(int32_t brickId);
  void ProcessFrozenBlocksFromQueue();
  void FindDominantColorOnBoard();

  // New rows (rows.cpp).
  void CreateNextVirtualRow();
  void CreateNextVirtualRow1();
  void CreateNextVirtualRow2(std::span<const std::string> rowList);
  void CreateRowWithNextRow1(bool moveUp);
  void CreateRowWithNextRow(bool moveUp) { CreateRowWithNextRow1(moveUp); }
  // False while the top row holds a brick.
  bool MoveRowsUp();
  // Asks for a new row when row `n` is empty.
  void CheckNthRow(int32_t n);
  void CheckNthRowAndCreate(int32_t n);
  void CreateRow(std::span<const std::string> rowList, int32_t rowIndex, bool nextVirtualRow);

  // From the start of a game to its end (lifecycle.cpp, game_over.cpp).
  void LoadLevel();
  void ResetBoard();
  void ShowGameStartFirstText();
  static void PauseGame();
  static void UnPauseGame();
  static void WriteLevelUpToGUI();
  bool CanReviveInThisGame() const;
  static void ShowRevivalOption();
  static void RevivalAndContinueGame();
  void ShowGameOverFull();

  // The board's scene (scene_hooks.cpp).
  static Ref<SceneObject> GetBoardFillRef();
  static float GetBoardFillScale();
  static Ref<SceneObject> GetBrickHighlighterCtrl();
  static Ref<SceneObject> GetBoosterTransform(std::string_view name);
  static Ref<SceneObject> GetRisingPointCtrl();
  static Ref<SceneObject> GetEffectParentCtrl();
  static Ref<GoalManager> GetGoalsBoard();
  static Vec3 GetPresentAdPosition();
  static Vec3 GetBoardCenterAdPosition();
  static Vec3 GetDiamondAdPosition();
  static Ref<PresentAdPanel> GetPresentPanel() {
    return mainInstance ? mainInstance->mPresentAdBlockUi : nullptr;
  }
  static void PresentAdBlockUiPrepare();
  static void PresentAdBlockUiCountDown();
  static void ShowPresentAdBlockUi();
  static void HidePresentAdBlockUi();
  static void ResetPresentAdBlockUi();
  static void PlayEmotionBlink();
  static void PlayEmotionWon();
  static void TriggerGoalReached(CollectGoal /*goalType*/) {}

  // Touches (board_view/bricks/touch_controller.cpp) and skins (board_view/skins/skin_switch.cpp).
  void TouchControlPrepare();
  static void SwitchChessSkin(std::string_view skinName);
  void CreateMonsterSkin(std::string_view skinName);
  void LevelScoreLinkCtrl();
  void OnSkinChanged();
  // Its effects go too (`HandBackEffects`).
  void CacheSkin();

  void VisitFields(FieldVisitor& field) override;

  // Set by the scene. The header, the brick count and the present panel may be absent.
  Ref<SceneObject> TextGameOverNote;
  Ref<SceneObject> TextGameStartFirst;
  Ref<SceneObject> TextDiamond;
  Ref<SceneObject> PresentBlockContainer;
  Ref<SceneObject> BrickGrid;
  Ref<SceneObject> BrickHighlighter;
  Ref<SceneObject> RisingPointCtrl;
  Ref<SceneObject> BoardBooster;
  Ref<SceneObject> EffectParentCtrl;
  Ref<SceneObject> RisingMultiplier;
  Ref<SceneObject> BoardCenter;
  Ref<SceneObject> BoardCssCtrl;
  Ref<SceneObject> BoardFillCtrl;
  Ref<SceneObject> BoardTopCtrl;
  Ref<SceneObject> EmotionCtrl;
  Ref<SceneObject> GoalsCtrl;
  Ref<SceneObject> BestScoreCtrl;
  Ref<SceneObject> BrickCountCtrl;
  Ref<SceneObject> mMonsterSkin;

  // Found on those objects.
  Ref<GlueStageCtrl> mBoardCssColor;
  Ref<zambro::BoardFillCtrl> mBoardFill;
  Ref<SabraEmotionCtrl> mSabraEmotionCtrl;
  Ref<GoalManager> mGoalsBoard;
  Ref<Label> mBestTitleText;
  Ref<Label> mBestScoreText;
  Ref<PopBrickCountCtrl> mPopBrickCountCtrl;
  Ref<BoardProgressCtrl> mLevelScoreCtrl;
  Ref<RisingMultiplierCtrl> mRisingMultiplierCtrl;
  Ref<MoveSuggester> mMoveSuggesterCtrl;
  Ref<PresentAdPanel> mPresentAdBlockUi;
  std::shared_ptr<CONTROL_T> mTouchCtrl;

  // What random rows are drawn from: each of the level's bricks and colours as often as its weight says.
  std::vector<Brick> mCurrentLevelBrickSet;
  std::vector<int32_t> mColorProbabilityTable;
  // The preview row from left to right, gaps included.
  std::vector<Brick> mNextBrickList;

  bool mIsGameCanRun = false;
  bool mAllowTap = false;
  bool mIsGameIdle = false;
  // A new row is due.
  bool mAllowCreateRow = false;
  // Of the last row cleared since the move.
  int32_t mCurrentBonusMultiplier = 0;
  // The board has changed since the game in progress was written, and has not come to rest since: by a move,
  // by a booster's show, or as a game taken up as it was left. Its rest or its end writes the game.
  bool mIsUnsettled = false;

 private:
  // In the order in which its bricks were reached.
  using BlastSet = std::vector<BlowingNeighbor>;

  static constexpr float kEmotionSeconds = 3.f;
  static constexpr float kSlowCheckSeconds = 1.f;
  // More than any chain takes, rows rising to the top included.
  static constexpr int32_t kMostStepsOfASettle = 1000;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnQuit() override;
  void Prepare();
  void PlayEmotion(std::string_view name, float waitSeconds) const;

  bool HasPlayableLevel() const;
  // Each tells whether it has used up the frame's step.
  bool ChangeBoard();
  bool FillBoard();
  bool PushRowIfDue();
  bool CheckLevelLost();

  void CheckEachSecond();
  void SaveWhenDue(bool hasSettled);
  void SaveUnsettledGame();
  void KeepWhatTheGameHasDone();
  void SettleWithoutShowing();
  void AnnounceGoalsInFlight() const;
  // Hands the board's effects back to their pool, the goal items among them, once they have said what they
  // owe.
  void HandBackEffects();

  void GatherBricksToBeRemoved(int32_t i, int32_t BonusMultiplier);
  void ClearBrickOfRow(int32_t brickId, const BrickFeature& record, int32_t factor);
  void ScoreBlastSet(int32_t factor);
  static void ScoreBrick(int32_t brickId, const BrickFeature& record, int32_t factor);
  // False when it already was.
  bool MarkProcessed(int32_t brickId);
  void PayOnce(int32_t brickId, const BrickFeature& record);
  void QueueFrozenOnce(int32_t brickId);
  void ShowScoreAndCheckLevelUp() const;
  void GatherBlownBricks(const PlacedBrick& electric);
  void DestroyBlownBricks();
  static void FindBlowingNeighbors(const PlacedBrick& start, BlastSet& blast);
  static bool IsMember(const BlastSet& blast, int32_t brickId);
  void KeepFrozenBrick(int32_t brickId);

  bool CanMakeRows() const;
  int32_t DrawColorId() const;
  void BrickTypeForVirtualPrepare(Brick& BrickVirtual, const RowToken& BrickValue) const;
  void ShowPreviewRow(std::vector<Brick> row);
  Ref<BrickWidget> SpawnEnteringBrick(Brick& entry) const;
  static void AddBrick(Ref<BrickWidget> widget, const Brick& entry, int32_t row, int32_t column, float y);
  void AddInitialBrick(const RowToken& token, int32_t row, int32_t column) const;

  static void CancelEverything();
  void ResetChain();
  // A board that runs again takes taps only once its frame step finds it at rest: a pause may have come
  // between a move and the changes that follow it.
  void SetRunning(bool isRunning) {
    mIsGameCanRun = isRunning;
    mAllowTap = mAllowTap && isRunning;
  }
  void PrepareCompanions();
  void LoadLevelDataStep();
  void ResumeSavedGame();
  void AnnounceLevel() const;
  void ShowGameOverFullText(const std::string& Source, int32_t HighScore);
  static void ShowGameOverFull(const std::string& Source, int32_t HighScore);

  // Of the present clear: the blast set, the other bricks that leave, and those already paid or frozen.
  BlastSet mBlowingNeighborsToBeRemoved;
  std::vector<int32_t> mBrickListInRow;
  std::vector<int32_t> mBrickIdFeaturesProcessed;
  // They thaw at the next clear whose factor is above 1.
  std::vector<int32_t> mFrozenBlockIdQueue;

  EveryTrigger mCheckDominantColor{kSlowCheckSeconds};
  // Kept for that check, which runs while the board is idle too.
  std::vector<PlacedBrick> mBricksToCount;
  // From a revival until the board is refilled.
  bool mIsGameRevival = false;
  bool mCurrentGameExtraRevivalPresented = false;
  bool mResumingSavedGame = false;
  // When the progress was last saved.
  int32_t mLastScore = 0;
  int32_t mBoardCssIndex = 1;
};

}  // namespace zambro
