/*
 * Checks the game's own widgets by what can be seen of them: the pixel in the middle of the
 * screen, an animator's state, a scale or a label's text. The fixture registers the component
 * types, and each test builds its widget from JSON, drives it through touches, calls or time, and
 * then reads the outcome. Time stands still unless a test runs frames or seconds.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/device/files.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/widget_test.h"
#include "ui/components.h"
#include "ui/widgets/digit_roll.h"
#include "ui/widgets/file_texture.h"
#include "ui/widgets/jelly_button.h"
#include "ui/widgets/popup_animation.h"

namespace zambro::test {
namespace {

class OwnWidgetsTest : public WidgetTest {
 protected:
  OwnWidgetsTest() { RegisterUiComponents(); }

  Pixel CenterPixel() const {
    // A frame is drawn first, so that changes made just before the call are in the picture.
    RunFrames();
    return PixelAt(drawing::Screenshot(), {0.f, 0.f});
  }
};

TEST_F(OwnWidgetsTest, AFilePictureShowsItsFileAndNothingOnceThePathHasNone) {
  const TempDir folder;
  LogCapture log;
  files::WriteSafely(folder / "red.png", Image(4, 4, kRed).EncodePng());
  files::WriteSafely(folder / "broken.png", "not a picture");
  const Ref<NGUIHttpTexture> picture = AddWith<NGUIHttpTexture>(R"("mWidth": 50)");

  // No path, a web address in mixed case, a file that is missing and one that is no picture.
  for (const std::string& path :
       {std::string(), std::string("HTtp://localhost/a.png"), folder / "none.png", folder / "broken.png"}) {
    // Red is shown anew in each round, so black afterwards means that the widget dropped its
    // picture, not that it never had one.
    picture->SetHttpUri(folder / "red.png");
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
    picture->SetHttpUri(path);
    EXPECT_THAT(CenterPixel(), IsColor(kBlack)) << path;
  }
  // Only the unreadable file is worth a message; the other three paths are passed over quietly.
  EXPECT_THAT(log.TakeProblems(), ::testing::ElementsAre(::testing::HasSubstr("broken.png")));
}

TEST_F(OwnWidgetsTest, AJellyButtonTriggersItsAnimator) {
  const Ref<SceneObject> button = Add(R"({"components": [{"type": "Widget", "mAutoResizeCollider": true},
      {"type": "BoxCollider"}, {"type": "NGUIJellyButton"},
      {"type": "Animator", "mController": {"type": "AnimatorController", "mStates": [
        {"name": "up", "triggers": ["Normal"]}, {"name": "down", "triggers": ["Pressed"]},
        {"name": "off", "triggers": ["Disabled"]}]}}]})");
  const auto state = [button] { return button->GetComponent<Animator>()->CurrentName(); };
  RunFrames();

  Touch(TouchPhase::Began, {0.f, 0.f});
  EXPECT_EQ(state(), "down");
  // The finger is still down but has left the button, which releases it; sliding back presses it
  // again.
  Touch(TouchPhase::Moved, {200.f, 0.f});
  EXPECT_EQ(state(), "up");
  Touch(TouchPhase::Moved, {0.f, 0.f});
  EXPECT_EQ(state(), "down");
  Touch(TouchPhase::Ended, {0.f, 0.f});
  EXPECT_EQ(state(), "up");

  // The state is checked after another touch, which must not bring back "down".
  button->GetComponent<NGUIJellyButton>()->SetInteractable(false);
  Touch(TouchPhase::Began, {0.f, 0.f});
  EXPECT_EQ(state(), "off");
}

// The body rests at scale 2, and every expected scale is a multiple of that: 2.4 is 1.2 times,
// 1.84 is 0.92 times. Had the second opening taken the 2.4 of the moment for the resting scale, it
// would start at 2.208.
TEST_F(OwnWidgetsTest, ReopeningAPopupStartsOverAndDropsTheFirstCallback) {
  const Ref<SceneObject> object = Add(R"({
      "components": [{"type": "NGUIPopupAnimation", "mTarget": "Body", "mFullscreen": "Shade"}],
      "children": [{"name": "Body", "active": false, "scale": [2, 2, 2], "components": [{"type": "Panel"}]},
                   {"name": "Shade", "components": [{"type": "Panel"}]}]})");
  const Ref<NGUIPopupAnimation> popup = object->GetComponent<NGUIPopupAnimation>();
  const Transform& body = object->Find("Body")->GetTransform();
  const Ref<Panel> shade = object->Find("Shade")->GetComponent<Panel>();
  std::string calls;

  popup->ShowPopup({popup, [&calls] { calls += "first"; }});
  RunFrames(6);
  EXPECT_NEAR(body.LocalScale().x, 2.4f, 0.01f);
  EXPECT_NEAR(shade->GetAlpha(), 0.f, 0.01f);
  popup->ShowPopup({popup, [&calls] { calls += "second"; }});
  // No frame has run since the call, so ShowPopup sets the starting scale itself.
  EXPECT_FLOAT_EQ(body.LocalScale().x, 1.84f);
  RunSeconds(0.35f);
  // The first callback is dropped when the popup is opened again, not called late.
  EXPECT_EQ(calls, "second");
  EXPECT_FLOAT_EQ(body.LocalScale().x, 2.f);
  EXPECT_EQ(shade->GetAlpha(), 1.f);

  // A popup may be shown without a callback. Destroying it in the middle of its animation must
  // leave no tween behind.
  popup->ShowPopup(nullptr);
  object->Destroy();
  RunFrames(2);
  EXPECT_EQ(tween::ActiveCount(), 0U);
}

TEST_F(OwnWidgetsTest, ARollEndsOnItsNumber) {
  const Ref<Label> label = AddWith<Label>(R"("mFont": "font")");
  const Ref<NGUIDigitalRoll> roll = label->Owner().AddComponent<NGUIDigitalRoll>();
  roll->ResetToBeginning(9999.f, 2.f);
  // Replaces a roll to 9999 that would have taken two seconds; if that one still ran, it would
  // overwrite the text.
  roll->ResetToBeginning(1234.6f, 0.2f);
  RunSeconds(0.5f);
  EXPECT_EQ(label->Text(), "1,235");
  roll->ResetToBeginning(0.7f, 0.2f);
  RunSeconds(0.5f);
  // 1234.6 is shown as 1,235, but 0.7 is expected as 0.
  EXPECT_EQ(label->Text(), "0");
}

TEST_F(OwnWidgetsTest, AnEffectIsDrawnBehindOrBeforeItsWidget) {
  // The JSON below refers to the sprite by this name, so it has to exist before the first call of
  // pixelWith.
  mAssets["red"] = MakeAsset<Sprite>(SolidTexture(kRed, 40, 40));
  const auto pixelWith = [this](const std::string& adjust) {
    const Ref<SceneObject> square = AddSquare("Square", {0.f, 0.f});
    Add(R"({"components": [{"type": "SortedBehavior", "includedChildren": true, "adjust": )" + adjust + R"(}],
            "children": [{"components": [{"type": "SpriteRenderer", "mSprite": "red"}]}]})",
        square);
    RunFrames(2);
    const Pixel pixel = CenterPixel();
    // Removed so that the next call does not find two squares in the middle.
    square->Destroy();
    return pixel;
  };
  EXPECT_THAT(pixelWith("1"), IsColor(kRed));
  EXPECT_THAT(pixelWith("-1"), IsColor(kWhite));
}

}  // namespace
}  // namespace zambro::test
