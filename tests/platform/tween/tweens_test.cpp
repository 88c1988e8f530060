/*
 * Checks eases by value, then runs tweens on the fixture's Transform or on a sprite and reads
 * where they stand after a set time. Nothing moves until RunSeconds or RunFrames advances the
 * engine, except that Complete jumps straight to the end.
 */
#include <algorithm>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/device/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_test.h"

namespace zambro::test {
namespace {

using TweenKindTest = TweenTest;

// Names must parse whatever their case. OutBounce has an entry for each of its four arcs, which
// meet near 0.364, 0.727 and 0.909.
TEST(EaseTest, HasTheStandardShapes) {
  const struct {
    const char* name;
    float t;
    float expected;
  } kCases[] = {{"linear", 0.3f, 0.3f},         {"INSINE", 0.5f, 0.2929f},     {"OutQuad", 0.5f, 0.75f},
                {"inOutCubic", 0.75f, 0.9375f}, {"InQuart", 0.5f, 0.0625f},    {"OutQuint", 0.5f, 0.9688f},
                {"InExpo", 0.5f, 0.0313f},      {"OutCirc", 0.5f, 0.866f},     {"InBack", 0.5f, -0.0877f},
                {"InOutBack", 0.25f, -0.0997f}, {"OutBounce", 0.2f, 0.3025f},  {"OutBounce", 0.5f, 0.7656f},
                {"OutBounce", 0.8f, 0.94f},     {"OutBounce", 0.95f, 0.9845f}, {"Flash", 0.6f, 0.2f}};
  for (const auto& [name, t, expected] : kCases)
    EXPECT_NEAR(ApplyEase(ParseEase(name).value(), t), expected, 1e-3f) << name;
  EXPECT_NEAR(ApplyEase(Ease::OutElastic, 0.15f, 1.f), 1.3536f, 1e-3f);
  EXPECT_FALSE(ParseEase("Wobble"));
}

// An even ease moves 0.00025 a step, so 0.03 leaves room for steep curves and still catches a
// break between two neighbouring samples.
TEST(EaseTest, NoEaseJumps) {
  constexpr int kSteps = 4000;
  for (const EnumMember& member : EnumMembers(Ease{})) {
    const auto at = [&](int step) {
      return ApplyEase(static_cast<Ease>(member.value), step / float{kSteps});
    };
    for (int step = 0; step < kSteps; ++step)
      ASSERT_NEAR(at(step), at(step + 1), 0.03f) << member.name << step;
  }
}

// Curve time 0 to 2 is stretched over 1 second. Halfway the curve reads 2, so X is 20; its last
// key of 0.5 would leave X at 5, but a finished tween lands on its target.
TEST_F(TweenKindTest, ACurveEasesOverTheWholeDuration) {
  Slide(10.f, 1.f).SetEase(Curve({{0.f, 0.f}, {1.f, 2.f}, {2.f, 0.5f}}));
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 20.f, kNear);
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 10.f);
}

TEST_F(TweenKindTest, MovesInTheWorldOrAddsOffsets) {
  const Ref<Transform> child = SceneObject::Create("Child", mObject)->GetTransform();
  mTransform->SetLocalScale(Vec3(2.f));
  tween::Move(child, {8.f, 0.f, 0.f}, 0.1f).Complete();
  EXPECT_EQ(child->LocalPosition().x, 4.f);

  tween::BlendableLocalMoveBy(mTransform, {0.f, -61.f, 0.f}, 0.3f).SetEase(Ease::OutBounce);
  RunSeconds(0.3f);
  EXPECT_EQ(mTransform->LocalPosition().y, -61.f);
  // The two overlap in time, and each adds only its own offset: -61 - 122 + 61 = -122.
  tween::BlendableLocalMoveBy(mTransform, {0.f, -122.f, 0.f}, 0.3f).SetDelay(0.1f);
  tween::BlendableLocalMoveBy(mTransform, {0.f, 61.f, 0.f}, 0.2f);
  RunSeconds(0.4f);
  EXPECT_NEAR(mTransform->LocalPosition().y, -122.f, kNear);
}

TEST_F(TweenKindTest, TurnsTheShorterWayUnlessAskedForAFullTurn) {
  // Start, target and the angle expected halfway, in degrees. From 0 to 270 the shorter way is
  // -90, so halfway is -45; from 0 to 360 the full turn is kept, so halfway is 180.
  for (const Vec3 turn :
       {Vec3{5, -5, 0}, {-5, 15, 5}, {0, 180, 90}, {180, 360, 270}, {0, 360, 180}, {0, 270, -45}}) {
    mTransform->SetLocalRotation(RotationZ(turn[0]));
    tween::LocalRotate(mTransform, {0.f, 0.f, turn[1]}, 1.f).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(std::remainder(mTransform->LocalEulerAngles().z - turn[2], 360.f), 0.f, 0.01f) << turn[1];
    // Only half done, the tween would go on turning the next case.
    tween::Kill(mTransform);
  }
}

TEST_F(TweenKindTest, ShakesAndPunchesComeHomeAndLeaveTheGamesChanceAlone) {
  const Vec3 home{100.f, 3.f, 0.f};
  const auto reach = [&](Tween tween) {
    Vec2 range{0.f};
    while (!tween.IsFinished()) {
      RunFrames();
      range = {std::min(range.x, X() - home.x), std::max(range.y, X() - home.x)};
      EXPECT_EQ(mTransform->LocalPosition().y, home.y);
    }
    EXPECT_EQ(mTransform->LocalPosition(), home);
    return range;
  };
  mTransform->SetLocalPosition(home);
  // A copy of the shared generator as it stands now; had a shake drawn from the shared one, their
  // next bits would differ.
  RandomGenerator untouched = rng::Shared();

  const Vec2 shake = reach(tween::ShakePosition(mTransform, {10.f, 0.f, 0.f}, 1.f));
  EXPECT_NEAR(shake.x, -8.5f, 1.51f);
  EXPECT_NEAR(shake.y, 8.5f, 1.51f);
  const Vec2 punch = reach(tween::PunchPosition(mTransform, {10.f, 0.f, 0.f}, 1.f, {.vibrato = 0}));
  EXPECT_NEAR(glm::distance(punch, {0.f, 10.f}), 0.f, kNear);
  EXPECT_EQ(rng::Shared().NextBits(), untouched.NextBits());
}

TEST_F(TweenKindTest, FollowsItsOwnCopyOfAPathAtAnEvenSpeed) {
  std::vector<Vec3> points{{30.f, 0.f, 0.f}, {30.f, 10.f, 0.f}};
  // The path from the origin is 30 + 10 = 40 long, so at a speed of 20 it takes 2 seconds. The
  // points are replaced at once, and the tween must not notice.
  tween::LocalPath(mTransform, points, 20.f).SetSpeedBased().SetEase(Ease::Linear);
  points = {{30.f, 10.f, 0.f}, {40.f, 20.f, 0.f}, {50.f, 10.f, 0.f}};
  RunSeconds(1.f);
  EXPECT_NEAR(X(), 20.f, kNear);
  RunSeconds(1.f);
  EXPECT_EQ(mTransform->LocalPosition(), points.front());

  tween::Path(mTransform, points, 1.f, PathType::CatmullRom).SetEase(Ease::Linear);
  RunSeconds(0.25f);
  EXPECT_GT(mTransform->LocalPosition().y - 10.f, X() - 30.f + 0.5f) << "bulges beyond the straight line";
  RunSeconds(0.25f);
  EXPECT_NEAR(glm::distance(mTransform->LocalPosition(), points[1]), 0.f, kNear);
  RunSeconds(0.5f);
  EXPECT_EQ(mTransform->LocalPosition(), points.back());
}

TEST_F(TweenKindTest, TintsAndFadesAnythingWithAColour) {
  const Ref<SpriteRenderer> paint = mObject->AddComponent<SpriteRenderer>();
  tween::Sequence()
      .Append(tween::Tint(paint, Color::Black(), 0.1f))
      .Append(tween::Alpha(*paint, 0.25f, 0.1f));
  RunSeconds(0.2f);
  EXPECT_EQ(paint->GetColor(), Color::Black().WithAlpha(0.25f));
}

}  // namespace
}  // namespace zambro::test
