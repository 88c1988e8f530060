// The header over the board, its rolling score and its bar, and the fit of the board between two marks.
#include "board_view/hud/board_header.h"

#include <string>
#include <vector>

#include "board_view/hud/board_fit.h"
#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/render/screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "puzzle/board/board_test.h"

namespace zambro::test {
namespace {

// Builds a header with only the children its texts and bar need. The score label is an object
// apart and is handed over by the setter, so tests can set its text before a roll.
class BoardHeader : public BoardTest {
 protected:
  BoardHeader() {
    mHeader = Make(R"({"components": [{"type": "BoardProgressCtrl", "PROGRESS": "/Bar"}], "children": [
        {"name": "STATUS", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]},
        {"name": "MULTI", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]},
        {"name": "Bar", "components": [{"type": "ProgressBar"}]}]})")
                  ->GetComponent<BoardProgressCtrl>();
    mScore = SceneObject::Create("Score")->AddComponent<Label>();
    mHeader->SetCurrentScoreCtrl(mScore);
  }
  // The manager outlives the test and holds a bare pointer to a level on a test's stack. Clearing
  // it here covers a test that stops early.
  ~BoardHeader() override { LevelManager::SingleInstance().mCurrentLevelItem = nullptr; }

  static Ref<SceneObject> Make(std::string_view description) {
    return ParseTemplate("Made", description)->Instantiate();
  }
  std::string TextOf(std::string_view path) const {
    return mHeader->Owner().Find(path)->GetComponent<Label>()->Text();
  }
  float Bar() const { return mHeader->Owner().Find("Bar")->GetComponent<ProgressBar>()->Value(); }

  // Every text that the score shows from the call until the roll has ended.
  std::vector<std::string> Roll(std::string_view shown, int32_t score) {
    // The roll starts from the label's text, not from a stored number, so the text must be set
    // before the header is asked to write.
    mScore->SetText(shown);
    Save().mCurrentScore = score;
    mHeader->WriteCurrentScoreToGUI();
    // The first entry is the text right after the call, before any frame has run.
    std::vector<std::string> texts{mScore->Text()};
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      // A text held over several frames is listed once, so the list's length tells how many steps
      // were shown.
      if (texts.back() != mScore->Text()) texts.push_back(mScore->Text());
    }
    return texts;
  }

  Ref<BoardProgressCtrl> mHeader;
  Ref<Label> mScore;
};

TEST_F(BoardHeader, TheScoreRollsUpFromTheNumberItShowsAndGroupsItsThousands) {
  using ::testing::Contains;
  using ::testing::Each;
  using ::testing::Not;

  // The way from 990 to 1010 crosses the thousand, where the comma has to appear while the number
  // is still rolling.
  const std::vector<std::string> across = Roll("990", 1010);
  EXPECT_THAT(across, Contains("999"));
  EXPECT_THAT(across, Contains("1,000"));
  EXPECT_THAT(across, Not(Contains("1000")));
  EXPECT_EQ(across.back(), "1,010");

  // From a grouped number, not from 0.
  const std::vector<std::string> grouped = Roll("12,345", 12'350);
  // The entry from before the first frame is left out. Reading the old text only up to its comma
  // would start the roll at 12 and show numbers outside these six.
  EXPECT_THAT(std::vector(grouped.begin() + 1, grouped.end()),
              Each(::testing::AnyOf("12,345", "12,346", "12,347", "12,348", "12,349", "12,350")));
  EXPECT_EQ(grouped.back(), "12,350");

  const std::vector<std::string> unreadable = Roll("Score", 48);
  // A text that is no number counts as 0, so the first step towards 48 still has a single digit.
  EXPECT_EQ(unreadable.at(1).size(), 1u) << unreadable.at(1);
  EXPECT_EQ(unreadable.back(), "48");

  // A lower score, as in a new game, shows at once.
  const std::vector<std::string> lower = Roll("1,500", 999);
  // At most the old text and the new one, with no number between them.
  EXPECT_LE(lower.size(), 2u);
  EXPECT_EQ(lower.back(), "999");
}

TEST_F(BoardHeader, ThePreparedHeaderShowsTheLevelAndTheBarItsShareOfTheLevel) {
  Save().mCurrentLevel = 3;
  // The score and the bar are given other values first, so the checks below show that Prepare
  // resets them.
  mScore->SetText("120");
  mHeader->Owner().Find("Bar")->GetComponent<ProgressBar>()->SetValue(0.5f);
  mHeader->Prepare();
  EXPECT_EQ(mScore->Text(), "0");
  EXPECT_EQ(TextOf("STATUS/TEXT"), "3");
  EXPECT_EQ(TextOf("MULTI/TEXT"), "x3");
  EXPECT_EQ(Bar(), 0.f);

  LevelItem level;
  struct Case {
    int32_t previous, target, score;
    float bar;
  };
  // Beyond the target the bar stops full; with the targets in falling order the share still counts.
  for (const Case& row : {Case{100, 300, 150, 0.25f}, {100, 300, 400, 1.f}, {300, 100, 200, 0.5f}}) {
    level.PreviousLevelUpScore = row.previous;
    level.TargetLevelUpScore = row.target;
    LevelManager::SingleInstance().mCurrentLevelItem = &level;
    Save().mCurrentScore = row.score;
    mHeader->LevelUpProgress();
    EXPECT_FLOAT_EQ(Bar(), row.bar) << row.previous << " to " << row.target << " at " << row.score;
  }
  // The last case left the bar at 0.5, so reading 0 shows that it is emptied and not just left
  // alone.
  LevelManager::SingleInstance().mCurrentLevelItem = nullptr;
  mHeader->LevelUpProgress();
  EXPECT_EQ(Bar(), 0.f) << "without a level";

  Save().mCurrentLevel = 12;
  // Both texts follow the level without another Prepare.
  mHeader->WriteLevelUpToGUI();
  EXPECT_EQ(TextOf("STATUS/TEXT"), "12");
  EXPECT_EQ(TextOf("MULTI/TEXT"), "x12");
}

using BoardFit = BoardTest;

// The screen measures 720 units across, less the padding; the marks lie in the board's parent, whose scale is
// the container's too. The board's tiles are 468 by 600 at scale 1.
TEST_F(BoardFit, TheBoardTakesOneScaleNeverBelowItsLeastAndStandsCentredAboveTheLowerMark) {
  screen::SetSize(720, 1280);
  struct Case {
    const char* what;
    float padding, top, bottom;
    // The values expected of the fit: the room's width and height in whole even units, and the
    // lower mark's height cut to a whole number, as -200.5 becomes -200.
    int32_t width, height, base;
    float scale, y;
  };
  // The scale is the smaller of the two that fit, but at least 0.886. With 234 of padding the
  // width gives (486 - 112) / 468, about 0.8, so the least applies, and the board is 531 high. The
  // rest of the room is split evenly: (1002 - 531) / 2 - 300 = -64.5. In the short room the same
  // sum is negative, -115.5, so the board reaches below the mark.
  for (const Case& row : {
           // 721 across is 720; 1000.2 high is 1001, then 1002. (720 - 112) / 468 is below 1002 / 600.
           Case{"by its width", -1.f, 700.2f, -300.f, 720, 1002, -300, 608.f / 468.f,
                (1002 - 779) / 2.f - 300},
           {"at least, for a narrow screen", 234.f, 700.2f, -300.f, 486, 1002, -300, 0.886f,
            (1002 - 531) / 2.f - 300},
           {"by its height", 0.f, 399.5f, -200.5f, 720, 600, -200, 1.f, -200.f},
           {"at least, for a short room", 0.f, 100.f, -200.f, 720, 300, -200, 0.886f,
            (300 - 531) / 2.f - 200},
       }) {
    const Ref<SceneObject> screenObject = ParseTemplate("Screen", R"({"components": [
        {"type": "StretchedSticker", "borderPadding": [)" + std::to_string(row.padding) +
                                                                      R"(, 0]}], "children": [
        {"name": "Top", "position": [0, )" + std::to_string(row.top) + R"(]},
        {"name": "Bottom", "position": [0, )" + std::to_string(row.bottom) +
                                                                      R"(]},
        {"name": "Fit", "components": [{"type": "BoardFillCtrl", "Container": "/", "ReferenceTop": "/Top",
            "BottomPosition": "/Bottom"}], "children": [
          {"name": "BoardTileWhite3", "components": [{"type": "Widget", "mWidth": 468, "mHeight": 600}]}]}]})")
                                              ->Instantiate();
    const Ref<BoardFillCtrl> fit = screenObject->Find("Fit")->GetComponent<BoardFillCtrl>();
    EXPECT_EQ(fit->CurrentScale, 1.08f) << row.what << ": before the screen is measured";
    // The marks are measured in the first frame; until then the scale is the starting one checked
    // above.
    RunFrames();

    EXPECT_EQ(fit->mDrawWidth, row.width) << row.what;
    EXPECT_EQ(fit->mDrawHeight, row.height) << row.what;
    EXPECT_EQ(fit->mDrawTop3, row.base) << row.what;
    EXPECT_FLOAT_EQ(fit->CurrentScale, row.scale) << row.what;
    EXPECT_FLOAT_EQ(fit->GetTransform().LocalScale().y, row.scale) << row.what;
    EXPECT_NEAR(fit->GetTransform().LocalPosition().y, row.y, 0.5f) << row.what;
    EXPECT_EQ(fit->GetTransform().LocalPosition().x, 0.f) << row.what;
    // The marks serve only for measuring and are hidden afterwards.
    EXPECT_FALSE(screenObject->Find("Top")->IsActiveSelf()) << row.what;
    EXPECT_FALSE(screenObject->Find("Bottom")->IsActiveSelf()) << row.what;
    // Each case builds a screen of its own, so the old one goes before the next is made.
    screenObject->Destroy();
  }
}

TEST_F(BoardFit, TheTopInsetIsHalvedIntoTheScreensUnitsWithoutTheBottomOne) {
  screen::SetSize(720, 1280);
  // 60 pixels are cut off at the top and 30 at the bottom.
  screen::SetSafeArea({0.f, 30.f, 720.f, 1190.f});
  // The padding leaves 640 units for 1280 pixels, so the 60 pixels are 30 units, and half of that
  // is 15. Counting the 30 pixels at the bottom would change the result.
  const Ref<SceneObject> screenObject = ParseTemplate("Screen", R"({"components": [
      {"type": "StretchedSticker", "borderPadding": [0, 640]}], "children": [
      {"name": "Fit", "components": [{"type": "BoardFillCtrl", "Container": "/"}]}]})")
                                            ->Instantiate();
  RunFrames();
  EXPECT_FLOAT_EQ(screenObject->Find("Fit")->GetComponent<BoardFillCtrl>()->GetSafeAreaTop(), 15.f);
  // The screen's settings are shared, so the whole area is put back for the tests that follow.
  screen::SetSafeArea({0.f, 0.f, 720.f, 1280.f});
}

}  // namespace
}  // namespace zambro::test
