/*
 * Checks how injected input is dealt out to frames, and how colliders are found by a point or a
 * ray. Injected events wait in a queue until RunFrames takes as many as one frame can show without
 * hiding a step; the rest stay for later frames. State such as "went down" or the typed text is
 * then read for the frame just run. The collider tests place boxes in the scene and compare which
 * ones are hit, and in what order.
 */
#include "platform/input/input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/input/collider.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zambro::test {
namespace {

using InputTest = EngineTest;
using ColliderTest = EngineTest;
using ::testing::ElementsAre;

TEST_F(InputTest, AWholeDragWithinOneFrameIsSeenStepByStep) {
  input::InjectMouseMove({10.f, 0.f});
  input::InjectMouseButton(0, true);
  input::InjectMouseMove({20.f, 0.f});
  input::InjectMouseMove({30.f, 0.f});
  input::InjectMouseButton(0, false);
  input::InjectMouseMove({40.f, 0.f});

  std::vector<std::string> frames;
  while (input::HasWaitingEvents()) {
    // The press shares a frame with the move before it, but not with the moves after it. The moves
    // to 20 and 30 merge into one frame, the release gets the next at 30, and the move to 40 comes
    // last, so six events take four frames.
    RunFrames();
    frames.push_back(fmt::format("{}{}{}{}", input::MousePosition().x, input::MouseWentDown(0) ? " down" : "",
                                 input::IsMouseHeld(0) ? " held" : "", input::MouseWentUp(0) ? " up" : ""));
  }
  EXPECT_THAT(frames, ElementsAre("10 down held", "30 held", "30 up", "40"));
  EXPECT_TRUE(input::Touches().empty());
}

TEST_F(InputTest, EachFingerGoesThroughItsPhases) {
  const auto nextPhases = [] {
    RunFrames();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : input::Touches()) phases.push_back(touch.phase);
    return phases;
  };
  using enum TouchPhase;
  // Finger 9 never began, so its end is dropped and shows up in no frame.
  input::InjectTouch(9, Ended, {});
  input::InjectTouch(0, Began, {1.f, 1.f});
  input::InjectTouch(1, Began, {5.f, 5.f});
  input::InjectTouch(1, Ended, {5.f, 5.f});
  EXPECT_THAT(nextPhases(), ElementsAre(Began, Began));
  // Finger 1 began and ended in one batch, so its end was held back to this frame. Finger 0 had no
  // event and is reported as Stationary.
  EXPECT_THAT(nextPhases(), ElementsAre(Stationary, Ended));

  input::InjectTouch(0, Moved, {2.f, 1.f});
  input::InjectTouch(0, Moved, {4.f, 1.f});
  input::InjectTouch(0, Canceled, {4.f, 1.f});
  EXPECT_THAT(nextPhases(), ElementsAre(Moved));
  // The delta spans the whole frame: both moves merge, and x goes from 1 to 4.
  EXPECT_EQ(input::Touches()[0].delta, Vec2(3.f, 0.f));
  EXPECT_THAT(nextPhases(), ElementsAre(Canceled));
  EXPECT_THAT(nextPhases(), ElementsAre());
}

TEST_F(InputTest, KeysTextAndWheelLastOneFrame) {
  input::InjectText("a");
  input::InjectText("é\b");
  input::InjectMouseWheel(1.f);
  input::InjectMouseWheel(2.f);
  input::InjectKey(Key::Escape, true);
  // The release waits for the second frame; otherwise a quick tap would never be seen as held.
  input::InjectKey(Key::Escape, false);
  RunFrames();
  EXPECT_TRUE(input::KeyWentDown(Key::Escape) && input::IsKeyHeld(Key::Escape));
  EXPECT_EQ(input::TypedText(), "aé\b");
  EXPECT_EQ(input::MouseWheel(), 3.f);
  RunFrames();
  EXPECT_TRUE(input::KeyWentUp(Key::Escape) && input::KeysThatWentDown().empty());
  EXPECT_EQ(input::TypedText(), "");
  EXPECT_EQ(input::MouseWheel(), 0.f);
}

// What was held before the cover came ends under it; nothing new begins there, nor after it for what began
// there.
TEST_F(InputTest, ACoverTakesWhatBeginsUnderIt) {
  bool isCovered = false;
  input::SetCover([&isCovered] { return isCovered; });
  input::InjectKey(Key::Space, true);
  input::InjectTouch(0, TouchPhase::Began, {1.f, 1.f});
  RunFrames();
  isCovered = true;
  input::InjectKey(Key::Space, false);
  input::InjectTouch(0, TouchPhase::Ended, {1.f, 1.f});
  input::InjectKey(Key::Escape, true);
  input::InjectMouseButton(0, true);
  input::InjectTouch(1, TouchPhase::Began, {2.f, 2.f});
  input::InjectMouseWheel(1.f);
  input::InjectText("a");
  RunFrames();
  // Space and finger 0 began before the cover, so their ends still come through; a game that saw
  // them begin must not be left with a key stuck down.
  EXPECT_TRUE(input::KeyWentUp(Key::Space));
  ASSERT_EQ(input::Touches().size(), 1U);
  EXPECT_EQ(input::Touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input::KeysThatWentDown().empty());
  EXPECT_FALSE(input::MouseWentDown(0));
  EXPECT_EQ(input::MouseWheel(), 0.f);
  EXPECT_EQ(input::TypedText(), "");

  isCovered = false;
  input::InjectKey(Key::Escape, false);
  input::InjectMouseButton(0, false);
  input::InjectTouch(1, TouchPhase::Ended, {2.f, 2.f});
  RunFrames();
  // These releases belong to presses that the cover swallowed, so they are swallowed too, although
  // the cover is gone by now.
  EXPECT_FALSE(input::KeyWentUp(Key::Escape) || input::MouseWentUp(0));
  EXPECT_TRUE(input::Touches().empty());
  input::InjectKey(Key::Escape, true);
  RunFrames();
  EXPECT_TRUE(input::KeyWentDown(Key::Escape));
  // The callback refers to the local isCovered, so it must be taken out before the test returns.
  input::SetCover(nullptr);
}

template <class Kind>
Ref<Kind> AddCollider(float z) {
  const Ref<Kind> collider = SceneObject::Create("Box")->AddComponent<Kind>();
  collider->GetTransform().SetPosition({0.f, 0.f, z});
  return collider;
}

TEST_F(ColliderTest, APointFindsTheNearestFlatBoxInItsOwnSpace) {
  AddCollider<BoxCollider>(-9.f);
  const auto far = AddCollider<BoxCollider2D>(500.f);
  const auto near = AddCollider<BoxCollider2D>(-1.f);
  near->SetCenter({1.f, 0.f});
  near->SetSize({4.f, 1.f});
  near->GetTransform().SetLocalEulerAngles({0.f, 0.f, 90.f});
  near->GetTransform().SetLocalScale({2.f, 2.f, 0.f});

  // In its own space the box spans x from -1 to 3 and y from -0.5 to 0.5. Doubled and turned by 90
  // degrees, it spans x from -1 to 1 and y from -2 to 6 in the world, so (0.9, 5.9) is inside and
  // (1.1, 0) is not. The z scale of 0 does not matter to a flat box.
  EXPECT_EQ(colliders::AtPoint({0.9f, 5.9f}), near);
  EXPECT_FALSE(colliders::AtPoint({1.1f, 0.f}));
  // Both flat boxes cover the origin and the lower z wins; the BoxCollider at -9 lies lower still
  // but is not a flat one.
  EXPECT_EQ(colliders::AtPoint({}), near);
  near->Owner().SetActive(false);
  EXPECT_EQ(colliders::AtPoint({}), far);
  // Scaled to nothing in x and y, the box has no area left to hit.
  far->GetTransform().SetLocalScale(Vec3(0.f));
  EXPECT_FALSE(colliders::AtPoint({}));
}

TEST_F(ColliderTest, ARayMeetsWhatLiesWithinItsReachNearestFirst) {
  for (const float z : {7.f, -1.f, 2.f, 11.f}) AddCollider<BoxCollider>(z);
  AddCollider<BoxCollider>(3.f)->SetEnabled(false);
  AddCollider<BoxCollider>(4.f)->Owner().SetLayer(5);
  std::vector<RayHit> hits;
  colliders::Raycast({}, 10.f, layers::MaskOf(layers::kDefault), hits);
  // Only the boxes at 2 and 7 count: -1 lies behind the ray, 11 beyond its reach of 10, the one at
  // 3 is disabled, and the one at 4 is on a layer outside the mask. The box at 7 was added first,
  // so the order comes from the distance.
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_EQ(hits[0].point, Vec3(0.f, 0.f, 2.f));
  EXPECT_EQ(hits[1].distance, 7.f);
}

}  // namespace
}  // namespace zambro::test
