/*
 * Injects touches, mouse moves, wheel turns and keys, and checks which objects EventCamera tells
 * about them and in what order. Watch makes a square whose listener writes each event into mEvents
 * as "name.event=value", with spaces between, and TakeEvents returns that text and empties it. An
 * expected string therefore fixes the order of the events and rules out extra ones since the last
 * call. NameAt skips the events and asks the hit test directly.
 */
#include "platform/widgets/event_camera.h"

#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/input/collider.h"
#include "platform/render/screen.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "support/widget_test.h"

namespace zambro::test {
namespace {

using enum TouchPhase;

class EventCameraTest : public WidgetTest {
 protected:
  // A square whose events are written down.
  EventListener& Watch(std::string_view name, Vec2 position) {
    EventListener& listener = EventListener::Of(*AddSquare(name, position));
    listener.mOnHover = Note<bool>("hover");
    listener.mOnPress = Note<bool>("press");
    listener.mOnSelect = Note<bool>("select");
    listener.mOnTooltip = Note<bool>("tooltip");
    listener.mOnScroll = Note<float>("scroll");
    listener.mOnClick = Note<>("click");
    listener.mOnDoubleClick = Note<>("double");
    listener.mOnDragStart = Note<>("start");
    listener.mOnDragEnd = Note<>("end");
    listener.mOnDragOver = Note<>("over");
    listener.mOnDragOut = Note<>("out");
    // Only the x of the movement is written, which keeps one number per drag in the expected
    // strings.
    listener.mOnDrag = {mRoot, [this](auto object, Vec2 delta) { Note<float>("drag")(object, delta.x); }};
    listener.mOnKey = {
        mRoot, [this](auto object, Key key) { Note<std::string_view>("key")(object, EnumName(key)); }};
    listener.mOnDrop = {
        mRoot, [this](auto object, auto dragged) { Note<std::string>("drop")(object, dragged->Name()); }};
    return listener;
  }

  std::string TakeEvents() { return std::exchange(mEvents, {}); }

  std::string NameAt(Vec2 place) {
    RunFrames();
    const Ref<SceneObject> object = EventCamera::Current()->HitTest(ToScreen(place)).object;
    return object ? object->Name() : "nothing";
  }

 private:
  // The event's name is kept as a pointer, so it must outlive the listener, as a string literal
  // does. The fold writes "=value" for each argument and nothing for events without one.
  template <class... Args>
  EventListener::Slot<Args...> Note(const char* event) {
    return {mRoot, [this, event](Ref<SceneObject> object, Args... args) {
              mEvents += fmt::format("{}{}.{}", mEvents.empty() ? "" : " ", object->Name(), event);
              ((mEvents += fmt::format("={}", args)), ...);
            }};
  }

  std::string mEvents;
};

TEST_F(EventCameraTest, TapsSelectClickAndDoubleClick) {
  Watch("a", {});
  Tap({});
  EXPECT_EQ(TakeEvents(), "a.select=true a.press=true a.press=false a.click");
  // The square is still selected, so no second select comes; the double click follows the ordinary
  // click.
  Tap({});
  EXPECT_EQ(TakeEvents(), "a.press=true a.press=false a.click a.double");
  // A cancelled touch is released without a click.
  Touch(Began, {});
  Touch(Canceled, {});
  EXPECT_EQ(TakeEvents(), "a.press=true a.press=false");

  input::InjectKey(Key::Space, true);
  RunFrames();
  EXPECT_EQ(TakeEvents(), "a.key=Space");
  EXPECT_EQ(EventCamera::CurrentTouch(), nullptr);
}

// Records the selection as a component sees it in its own update, which shows whether a press was
// handled earlier in the same frame.
class SelectionProbe : public Component {
  ZAMBRO_TYPE(SelectionProbe, Component)

 public:
  Ref<SceneObject> mSeen;

 private:
  void OnFrame() override { mSeen = EventCamera::SelectedObject(); }
};

TEST_F(EventCameraTest, APressOnNoWidgetClearsTheSelectionBeforeUpdatesSeeIt) {
  const Ref probe = mRoot->AddComponent<SelectionProbe>();
  const Ref<SceneObject> button = AddSquare("button", {});
  Add(R"({"name": "brick", "position": [0, 300], "components": [{"type": "BoxCollider2D", "mSize": [60, 60]}]})");

  Touch(Began, {});
  EXPECT_EQ(probe->mSeen, button);
  Touch(Ended, {});
  Touch(Began, {0, 300});
  EXPECT_FALSE(probe->mSeen);
}

TEST_F(EventCameraTest, ADragEndsBeforeItsReleaseAndDropsOnWhatIsBelow) {
  Watch("a", {});
  Watch("b", {200, 0});
  Touch(Began, {});
  TakeEvents();
  // A move of 5 is too short to start a drag, but it is not lost: the first drag event reports the
  // whole 20 since the press.
  Touch(Moved, {5, 0});
  EXPECT_EQ(TakeEvents(), "");
  Touch(Moved, {20, 0});
  EXPECT_EQ(TakeEvents(), "a.start a.drag=20");
  Touch(Moved, {200, 0});
  EXPECT_EQ(TakeEvents(), "a.out b.over a.drag=180");
  Touch(Ended, {200, 0});
  EXPECT_EQ(TakeEvents(), "b.out a.end a.press=false b.drop=a");
  EXPECT_EQ(EventCamera::HoveredObject()->Name(), "b");
  // Hit points are in world units, where the interface's height of 1280 spans 2, so one unit is
  // 1/640.
  EXPECT_NEAR(EventCamera::LastHitPoint().x, 200.f / 640.f, 1e-4f);
}

TEST_F(EventCameraTest, AHandlerMayLimitTheClickToAShortDragOnAnyScreen) {
  EventListener& listener = Watch("a", {});
  listener.mOnDrag = {
      mRoot, [](auto, Vec2) { EventCamera::CurrentTouch()->clickRule = ClickRule::WhenBarelyMoved; }};
  screen::SetSize(1440, 2560);
  // Both drags end 1 unit from where they began, so the final distance cannot decide the click. At
  // a height of 2560 one unit is two pixels: 20 units, or 40 pixels, must still click, and 40
  // units must not.
  for (const auto& [reach, clicks] : {std::pair(20.f, true), std::pair(40.f, false)}) {
    Touch(Began, {});
    Touch(Moved, {reach, 0});
    Touch(Moved, {1, 0});
    Touch(Ended, {1, 0});
    EXPECT_EQ(TakeEvents().ends_with("a.click"), clicks) << reach;
  }
}

TEST_F(EventCameraTest, FingersAreFollowedApart) {
  std::vector<int> ids;
  Watch("a", {}).mOnClick =
      Watch("b", {200, 0}).mOnClick = {mRoot, [&ids](auto) { ids.push_back(EventCamera::CurrentTouchId()); }};
  // The second finger lifts first, so each click must report the finger that made it and not the
  // latest one pressed.
  Touch(Began, {}, 3);
  Touch(Began, {200, 0}, 7);
  Touch(Ended, {200, 0}, 7);
  Touch(Ended, {}, 3);
  EXPECT_THAT(ids, ::testing::ElementsAre(7, 3));
}

TEST_F(EventCameraTest, TheMouseHoversScrollsAndBringsUpTooltips) {
  // This square lies in the bottom left corner of the screen. Until the mouse has moved it must
  // not count as hovering anywhere, not even there.
  Watch("corner", {-360, -640});
  Watch("a", {});
  RunFrames();
  EXPECT_EQ(TakeEvents(), "");

  input::InjectMouseMove(ToScreen({}));
  input::InjectMouseWheel(-2.f);
  RunSeconds(1.1f);
  EXPECT_EQ(TakeEvents(), "a.hover=true a.scroll=-0.2 a.tooltip=true");
  input::InjectMouseButton(0, true);
  input::InjectMouseButton(0, false);
  RunFrames(2);
  EXPECT_EQ(TakeEvents(), "a.tooltip=false a.select=true a.press=true a.press=false a.click");
  input::InjectMouseMove(ToScreen({200, 0}));
  RunFrames();
  EXPECT_EQ(TakeEvents(), "a.hover=false");
}

TEST_F(EventCameraTest, WhatIsDrawnOnTopIsHitUnlessItCannotBeSeen) {
  // The panel's depth outranks the widget's, so "dialog" wins despite its own -9. The clip reaches
  // only 20 units from the centre, so at 30 the squares behind it are hit.
  const Ref dialog = AddWith<Panel>(R"("mDepth": 500, "mClipping": "Hard", "mClipRegion": [0, 0, 40, 40])");
  AddSquare("dialog", {}, -9, dialog->Owner());
  AddSquare("deep", {}, 5);
  const Ref<SceneObject> later = AddSquare("later", {}, 5);
  AddSquare("shallow", {}, 1);
  EXPECT_EQ(NameAt({}), "dialog");
  EXPECT_EQ(NameAt({30, 0}), "later");
  // "later" and "deep" share a depth, so pushing one collider back lets the other win.
  later->GetComponent<Collider>()->SetCenterZ(1.f);
  EXPECT_EQ(NameAt({30, 0}), "deep");

  dialog->SetAlpha(0.f);
  EXPECT_EQ(NameAt({}), "deep");
  dialog->SetAlpha(1.f);
  // This is 7040 units, or 11 world units, away, too far to be drawn and so too far to be hit.
  dialog->GetTransform().SetLocalPosition({0, 0, 1280 * 11 * 0.5f});
  EXPECT_EQ(NameAt({}), "deep");
  EXPECT_EQ(NameAt({300, 0}), "nothing");
}

TEST_F(EventCameraTest, AHandlerMayFailOrDestroyTheWholeInterface) {
  EventListener& listener = Watch("a", {});
  // The throw must not keep the press from being delivered. That press destroys the root, and the
  // release then finds no interface left; the exception stays the only problem recorded.
  listener.mOnSelect = {mRoot, [](auto, bool) { throw std::runtime_error("broken"); }};
  listener.mOnPress = {mRoot, [this](auto, bool) { mRoot->Destroy(); }};
  Touch(Began, {});
  input::InjectTouch(0, Ended, {});
  RunFrames(2);
  EXPECT_THAT(TakeEngineProblems(), ::testing::SizeIs(1));
  EXPECT_FALSE(EventCamera::Current());
  EXPECT_FALSE(EventCamera::SelectedObject());
}

}  // namespace
}  // namespace zambro::test
