/*
 * Works buttons, toggles, sliders, progress bars, text inputs and scale tweens through injected
 * touches, keys and text or through their setters, and checks the values, colours and drawn sizes
 * that result. Count hangs a counter on a control's callback list, so mCalls tells how often the
 * control reported a click, change or submit. Drawn sizes are read from the last frame, so frames
 * must run after a change.
 */
#include <string>
#include <string_view>

#include "platform/input/collider.h"
#include "platform/render/drawing.h"
#include "platform/widgets/button.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/scale_tween.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "support/widget_test.h"

namespace zambro::test {
namespace {

using enum TouchPhase;

class ControlsTest : public WidgetTest {
 protected:
  void Count(CallbackList& list) {
    list.Add({mRoot, [this] { ++mCalls; }});
  }

  static void Type(std::string_view text) {
    input::InjectText(text);
    RunFrames();
  }
  static void Strike(Key key) {
    input::InjectKey(key, true);
    input::InjectKey(key, false);
    RunFrames(2);
  }

  // The label's own text, "Name", is the placeholder that shows while the value is empty.
  Ref<TextInput> AddInput() {
    return Add(R"({"components": [{"type": "BoxCollider", "mSize": [400, 60]}, {"type": "TextInput", "mCharacterLimit": 9}],
        "children": [{"components": [{"type": "Label", "mFont": "font", "mText": "Name", "mPivot": "Left"}]}]})")
        ->GetComponent<TextInput>();
  }

  int mCalls = 0;
};

TEST_F(ControlsTest, AButtonDarkensWhileHeldAndGivesItsColourBack) {
  const Ref button = AddSquare("button", {})->AddComponent<Button>();
  const Ref widget = button->GetComponent<Widget>();
  Count(button->mOnClick);
  widget->SetColor({1.f, 0.5f, 0.f});

  Touch(Began, {});
  RunSeconds(0.2f);
  EXPECT_LT(widget->GetColor().r, 0.8f);
  Touch(Ended, {});
  RunSeconds(0.2f);
  EXPECT_EQ(widget->GetColor(), (Color{1.f, 0.5f, 0.f}));

  // With its collider off the button turns dark by itself and ignores the tap, so the one call
  // counted is from the touch above.
  button->GetComponent<Collider>()->SetEnabled(false);
  Tap({});
  RunSeconds(0.2f);
  EXPECT_LT(widget->GetColor().r, 0.6f);
  EXPECT_EQ(mCalls, 1);
}

TEST_F(ControlsTest, AToggleFlipsItsMarkWhileEnabled) {
  const Ref toggle =
      Add(R"({"components": [{"type": "BoxCollider", "mSize": [50, 50]}, {"type": "Toggle", "mCheckMark": "Mark"}],
      "children": [{"name": "Mark", "components": [{"type": "TextureWidget", "mTexture": "white"}]}]})")
          ->GetComponent<Toggle>();
  Count(toggle->mOnChange);
  RunFrames();
  EXPECT_FALSE(toggle->CheckMark()->RenderQueue());
  Tap({});
  EXPECT_TRUE(toggle->CheckMark()->RenderQueue());

  // Neither setting the value it already has nor a tap while disabled may report a change, so the
  // count stays at the one from the first tap.
  toggle->SetValue(true);
  toggle->SetEnabled(false);
  Tap({});
  EXPECT_TRUE(toggle->Value());
  EXPECT_EQ(mCalls, 1);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithItsBarAndThumb) {
  const Ref<SceneObject> object = Add(R"({"components": [{"type": "BoxCollider", "mSize": [200, 40]},
      {"type": "Slider", "mForeground": "Bar", "mThumb": "Thumb"}], "children": [{"name": "Thumb"}, {"name": "Bar",
      "components": [{"type": "SpriteWidget", "mAtlas": "atlas", "mSpriteName": "frame", "mType": "Sliced", "mWidth": 200}]}]})");
  const Ref slider = object->GetComponent<Slider>();
  const Ref bar = object->GetComponentInChildren<Widget>();
  Count(slider->mOnChange);

  // The box runs from -100 to 100, so a finger at -50 gives (-50 + 100) / 200 = 0.25, and the bar
  // of 200 is drawn 50 wide.
  Touch(Began, {-50, 0});
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
  EXPECT_NEAR(object->Find("Thumb")->GetTransform().LocalPosition().x, -50.f, 0.02f);
  EXPECT_NEAR(drawing::LastFrame().BoundsOf(*drawing::LastFrame().Find(bar)).width, 50.f, 0.1f);

  // The finger has left the box, but the slider still follows it and clamps to 0. The release at
  // -310 changes nothing more, so only two changes are counted. An empty bar is not drawn at all.
  Touch(Moved, {-300, 200});
  Touch(Ended, {-310, 200});
  EXPECT_EQ(slider->Value(), 0.f);
  EXPECT_EQ(drawing::LastFrame().Find(bar), nullptr);
  EXPECT_EQ(mCalls, 2);
}

// A bar of 200 units whose picture has ends of 2 units: the sliced fill is as long as its share, and its ends
// shrink when it is shorter than both; a picture that is not sliced keeps its ends' length over the share.
TEST_F(ControlsTest, AProgressBarDrawsItsShareOfTheBar) {
  struct Case {
    const char* type;
    float value;
    float width;
  };
  // A sliced 0.07 gives 0.07 * 200 = 14. A simple 0.25 gives 0.25 * (200 - 4) + 4 = 53, its two
  // ends of 2 units being added to the share of the rest.
  const Case cases[] = {
      {"Sliced", 1.f, 200.f}, {"Sliced", 0.5f, 100.f}, {"Sliced", 0.07f, 14.f},
      {"Sliced", 0.01f, 2.f}, {"Simple", 0.25f, 53.f}, {"Simple", 1.f, 200.f},
  };
  for (const Case& test : cases) {
    const Ref<SceneObject> object = Add(R"({"components": [{"type": "ProgressBar", "mForeground": "Bar"}],
        "children": [{"name": "Bar", "components": [{"type": "SpriteWidget", "mAtlas": "atlas",
        "mSpriteName": "frame", "mWidth": 200, "mPivot": "Left", "mType": ")" +
                                        std::string(test.type) + R"("}]}]})");
    object->GetComponent<ProgressBar>()->SetValue(test.value);
    RunFrames();
    const Ref bar = object->GetComponentInChildren<Widget>();
    const DrawList& frame = drawing::LastFrame();
    ASSERT_NE(frame.Find(bar), nullptr) << test.type << " " << test.value;
    const Rect bounds = frame.BoundsOf(*frame.Find(bar));
    EXPECT_NEAR(bounds.width, test.width, 0.1f) << test.type << " " << test.value;
    EXPECT_NEAR(bounds.x, ToScreen({}).x, 0.1f) << test.type << " " << test.value;
    // Through a string_view the characters are compared; two plain pointers would compare
    // addresses.
    if (std::string_view(test.type) == "Sliced") {
      // Both red ends show, however short the bar.
      const Image picture = drawing::Screenshot();
      EXPECT_EQ(PixelAt(picture, {0, 0}), kRed) << test.value;
      EXPECT_EQ(PixelAt(picture, {test.width - 1.f, 0}), kRed) << test.value;
    }
    // The cases share one place, so a bar left behind would show in the next screenshot.
    object->Destroy();
  }
}

TEST_F(ControlsTest, AnInputTakesTypingOnlyWhileSelected) {
  const Ref input = AddInput();
  Count(input->mOnSubmit);
  Type("lost");
  EXPECT_EQ(input->GetLabel()->Text(), "Name");

  Tap({});
  // The backspace takes the second Chinese character, which leaves "a砖c". Left puts the cursor
  // before the c, where "[-]" goes in, and Home with Delete removes the a. The label counts five
  // characters, so the typed brackets are shown and not read as a colour code.
  Type("a砖块\bc");
  Strike(Key::Left);
  Type("[-]");
  Strike(Key::Home);
  Strike(Key::Delete);
  EXPECT_EQ(input->Value(), "砖[-]c");
  EXPECT_EQ(input->GetLabel()->CharacterCount(), 5U);

  Tap({190, 0});
  // The tap near the right edge put the cursor at the end. The tab is dropped, and the limit of 9
  // characters leaves room for four digits after the five already there. The line break submits
  // and deselects, so the rest of the text goes nowhere.
  Type("\t123456\nlost");
  EXPECT_EQ(input->Value(), "砖[-]c1234");
  EXPECT_EQ(mCalls, 1);
  EXPECT_FALSE(EventCamera::SelectedObject());

  input->SetEnabled(false);
  Tap({});
  Type("\b");
  EXPECT_EQ(input->Value(), "砖[-]c1234");
  input->SetValue("");
  EXPECT_EQ(input->GetLabel()->Text(), "Name");
}

TEST_F(ControlsTest, AScaleTweenStopsAtItsEndOrTurnsBack) {
  const Ref once = AddWith<ScaleTween>(R"("mTo": [2, 2, 1], "mDuration": 0.5)");
  const Ref pulse = AddWith<ScaleTween>(R"("mTo": [2, 2, 1], "mDuration": 0.5, "mStyle": "PingPong")");
  RunSeconds(0.75f);
  EXPECT_EQ(once->Value(), Vec3(2, 2, 1));
  EXPECT_FALSE(once->IsEnabled());
  // The pulse reaches 2 after 0.5 seconds and is halfway back to 1 after 0.75.
  EXPECT_NEAR(pulse->Value().x, 1.5f, 0.01f);
}

}  // namespace
}  // namespace zambro::test
