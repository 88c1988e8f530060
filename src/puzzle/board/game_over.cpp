// Losing: the crash, the revivals and the end of the game.
#include <algorithm>
#include <set>

#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "meta/rank/player_rank.h"
#include "platform/device/random.h"
#include "puzzle/board/board_notes.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/model/board_rules.h"
#include "puzzle/scoring/score_manager.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr int32_t kMaxRevivals = 2;

// The messages for a score above that share of the high score.
struct Verdict {
  float share;
  std::string_view prefix;
  int32_t variants;
};

// Sorted from the highest share down, because find_if takes the first one exceeded. A score of 950
// against 1000 gets the 0.9 entry, and so does one that only equals the high score.
constexpr std::array kVerdicts{
    Verdict{1.f, "GameOverBeatHighScore_", 2}, Verdict{0.9f, "GameOverHighScore90Percent_", 3},
    Verdict{0.5f, "GameOverHighScore60Percent_", 4}, Verdict{0.2f, "GameOverHighScore20Percent_", 3}};
constexpr Verdict kFallBack{0.f, "GameOverFallBack_", 4};
// Just above 1, so that a score with no high score to compare counts as beating it.
constexpr float kShareOfFirstScore = 1.01f;

float ShareOfHighScore(int32_t score, int32_t highScore) {
  // Tested first, so a score of zero gets the fallback message even when the high score is zero
  // too.
  if (score == 0) return 0.f;
  return highScore == 0 ? kShareOfFirstScore : static_cast<float>(score) / static_cast<float>(highScore);
}

std::string DrawMessageKey(int32_t score, int32_t highScore) {
  const float share = ShareOfHighScore(score, highScore);
  const auto* found =
      std::ranges::find_if(kVerdicts, [share](const Verdict& each) { return share > each.share; });
  const Verdict& verdict = found != kVerdicts.end() ? *found : kFallBack;
  return Format("{0}{1}", verdict.prefix, rng::Range(0, verdict.variants));
}

}  // namespace

bool SlidePuzzle::CheckLevelLost() {
  LevelManager& levels = LevelManager::SingleInstance();
  if (!levels.CheckLevelOver().has_value()) return false;
  PlayEmotion("failed", kEmotionSeconds);
  // The revival crash has already been started. Further calls report the loss without starting
  // another; RevivalAndContinueGame clears the flag, so that the next loss is handled in full.
  if (mCurrentGameExtraRevivalPresented) return true;

  GameSave::ResetGameInProgress();
  if (CanReviveInThisGame()) {
    mCurrentGameExtraRevivalPresented = true;
    levels.FindAndAnimateCrashedBlocksForRevival();
  } else {
    levels.FindAndAnimateCrashedBlocksOnGameOver();
  }
  return true;
}

bool SlidePuzzle::CanReviveInThisGame() const {
  const int32_t used = GameSave::GetInstance().mRevivalsUsedInThisGame;
  FWDebugUtil::Log("RevivalsUsedInThisGame # : {0}", used);
  return used < kMaxRevivals;
}

void SlidePuzzle::ShowRevivalOption() {
  if (!mainInstance) return;
  FWDebugUtil::Log("Show Revival Offer");
  mainInstance->SetRunning(false);
  const std::string score = ScoreManager::FormatScore(GameSave::GetInstance().mCurrentScore);
  M5UI2DParent::CallOnEvent("ZAMBRO_PUZZLE_REVIVAL", {score});
}

void SlidePuzzle::RevivalAndContinueGame() {
  if (!mainInstance) return;
  mainInstance->mCurrentGameExtraRevivalPresented = false;
  mainInstance->mIsGameRevival = true;
  mainInstance->SetRunning(true);
  GameSave& save = GameSave::GetInstance();
  // Capped before the addition: 0 becomes 1, 1 becomes 2, and 2 stays 2, at which
  // CanReviveInThisGame refuses.
  save.mRevivalsUsedInThisGame = std::min(save.mRevivalsUsedInThisGame, kMaxRevivals - 1) + 1;
  // The crash kept the bricks' records for their explosion. The game goes on without those bricks, and would
  // otherwise save records that stand for nothing.
  std::set<int32_t> onBoard;
  for (const PlacedBrick& brick : board::Bricks(save.mBoardMatrix)) onBoard.insert(brick.id);
  // With only bricks 4 and 9 on the board, a record for 7 is dropped.
  std::erase_if(save.mCurrentLevelBrickFeatureList,
                [&onBoard](const auto& record) { return !onBoard.contains(record.first); });
}

void SlidePuzzle::ShowGameOverFull() {
  const GameSave& save = GameSave::GetInstance();
  // Read before SaveScoreOnLevelEnd can raise it. Otherwise a record score would be compared with
  // itself and miss the message for beating the high score.
  const int32_t oldHighScore = ScoreManager::GetHighScoreOfTheme();
  const std::string key = DrawMessageKey(save.mCurrentScore, oldHighScore);
  SetRunning(false);
  ScoreManager::SaveScoreOnLevelEnd();
  // This also writes the high score to the file.
  int32_t gain = 0;
  // The gain comes back through the last argument and is then left in RankGainXPCtrl.
  RankGainXPCtrl::SaveCurrentXP(save.mCurrentLevel, save.mCurrentScore, gain);
  RankGainXPCtrl::mGainXPIncreament = gain;
  ShowGameOverFullText(key, oldHighScore);
}

void SlidePuzzle::ShowGameOverFullText(const std::string& Source, int32_t HighScore) {
  // The callback holds its own copy of the key, because the original is a local of the calling
  // ShowGameOverFull and may be gone by the time the note has played.
  GameStamp(Owner()).Run(board_notes::ShowGameOver(TextGameOverNote, Source), 0.f,
                         [Source, HighScore] { ShowGameOverFull(Source, HighScore); });
}

// Ends the sequence by passing on the message key and the high score from before this game, not
// the one just saved.
void SlidePuzzle::ShowGameOverFull(const std::string& Source, int32_t HighScore) {
  M5UI2DParent::CallOnEvent("ZAMBRO_GOTO_GAMEOVER", {Source, HighScore});
}

}  // namespace zambro
