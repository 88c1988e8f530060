/*
 * Runs particle systems frame by frame and checks how many particles they hold, where these are
 * and how they look on a screenshot. Spawn builds each system from a piece of template JSON, so
 * the tests also cover the reading of those fields. Time moves only through RunFrames and
 * RunSeconds, and settings made between two such calls have to count in the next frame.
 */
#include "platform/render/particles/particle_system.h"

#include <string>

#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/device/random.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zambro::test {
namespace {

class ParticleTest : public EngineTest {
 protected:
  static Ref<ParticleSystem> Spawn(const std::string& fields, Ref<SceneObject> parent = nullptr) {
    // The fields are pasted in behind a comma, so they must hold at least one key with its value
    // and must not end in a comma.
    const auto effect =
        ParseTemplate("Effect", R"({"components": [{"type": "ParticleSystem", )" + fields + "}]}");
    return effect->Instantiate(parent)->GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleTest, EmitsByRateAndBurstsForItsRounds) {
  const std::string common = R"("mStart": {"life": [9, 9]}, )";
  // A life of 9 outlasts the 2.5 seconds, so the count is all that was ever emitted. One round of
  // a second at 10.5 gives 10 whole particles; looping after a delay of 1 leaves 1.5 seconds,
  // 15.75 and so 15. A looping burst of 3 fires at 0, 1 and 2 seconds, which makes 9.
  const struct {
    const char* fields;
    size_t expected;
  } kCases[] = {{R"("mRate": 10.5)", 10},
                {R"("mRate": 10.5, "mLoop": true, "mDelay": 1)", 15},
                {R"("mBursts": [{"count": 3}, {"time": 1, "count": 4}])", 7},
                {R"("mBursts": [{"count": 3}], "mLoop": true)", 9},
                {R"("mRate": 1e30, "mMaxParticles": 20)", 20},
                {R"("mRate": 10, "mPlayOnEnable": false)", 0}};
  // This is a copy of the shared generator. Both still give the same next bits only if no system
  // drew from the shared one.
  RandomGenerator untouched = rng::Shared();
  for (const auto& [fields, expected] : kCases) {
    const Ref<ParticleSystem> system = Spawn(common + fields);
    RunSeconds(2.5f);
    EXPECT_EQ(system->Particles().size(), expected) << fields;
  }
  EXPECT_EQ(rng::Shared().NextBits(), untouched.NextBits());
}

TEST_F(ParticleTest, StopLetsParticlesLiveOnAndReachesChildren) {
  const Ref<ParticleSystem> parent = Spawn(R"("mRate": 60, "mLoop": true)");
  const Ref<ParticleSystem> child = Spawn(R"("mRate": 60, "mLoop": true)", parent->Owner());
  RunSeconds(0.5f);
  parent->Stop();
  // The youngest particles live for about a second after the stop, so the child still plays after
  // 0.9 seconds and has ended after 1.1.
  RunSeconds(0.9f);
  EXPECT_TRUE(child->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(child->IsPlaying());

  parent->Play();
  RunFrames(5);
  EXPECT_FALSE(child->Particles().empty());
  parent->Clear();
  EXPECT_TRUE(child->Particles().empty());
  EXPECT_TRUE(child->IsEmitting());
}

TEST_F(ParticleTest, APooledEffectTakesTheSettingsMadeAfterItWasSwitchedOn) {
  const Ref<ParticleSystem> system =
      Spawn(R"("mBursts": [{"count": 5}], "mShape": {"kind": "Box", "size": [2, 0]})");
  RunFrames();
  system->Owner().SetActive(false);
  system->Owner().SetActive(true);
  system->SetBursts({{{0.f, 200}}});
  // A box 2 wide, scaled by 4, reaches 4 to either side. With the old scale no particle would
  // start farther out than 1.
  system->Shape().scale = {4.f, 1.f, 1.f};
  RunFrames();
  ASSERT_EQ(system->Particles().size(), 200U);
  float reach = 0.f;
  for (const auto& particle : system->Particles()) reach = std::max(reach, glm::length(particle.position));
  EXPECT_NEAR(reach, 3.75f, 0.25f);
}

TEST_F(ParticleTest, ATrailStaysBehindEvenlyAndFalls) {
  const Ref<ParticleSystem> trail = Spawn(R"("mWorldSpace": true, "mRateOverDistance": 1, "mGravity": 8)");
  trail->GetTransform().SetLocalScale(Vec3(0.5f));
  trail->GetTransform().SetPosition({100.f, 0.f, 0.f});
  RunFrames();
  trail->GetTransform().SetPosition({102.f, 0.f, 0.f});
  RunFrames(31);
  ASSERT_EQ(trail->Particles().size(), 4U);
  // Two units of way at scale 0.5 count as four of the system's own, hence four particles 0.5
  // apart; the jump to 100 before the first frame leaves none. The fall is scaled too: 0.5 * 8 *
  // 0.5² = 1, halved to 0.5.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(trail->Particles()[i].position.x, 100.5f + 0.5f * i);
    EXPECT_NEAR(trail->Particles()[i].position.y, -0.5f, 0.02f);
  }
}

TEST_F(ParticleTest, IsDrawnInItsOrderWithTheSizeAndColourOfItsAge) {
  const Ref<SceneObject> eye = SceneObject::Create("Camera");
  eye->GetTransform().SetPosition({0.f, 0.f, -5.f});
  eye->AddComponent<Camera>();
  Spawn(
      R"("mSortingOrder": 1, "mBursts": [{"count": 1}], "mOverLife": {"size": [0.8, 0], "color": ["#ff0000", "#00ff00"]})");
  Spawn(R"("mBursts": [{"count": 1}], "mStart": {"size": [0.8, 0.8], "colors": ["#0000ff"]})");
  RunFrames(31);

  const Image picture = drawing::Screenshot();
  const auto at = [&picture](float y) {
    return picture.At(picture.Width() / 2, ToInt(picture.Height() * (0.5f - y / 2.f)));
  };
  // At half its life the front particle has shrunk from 0.8 to 0.4 and reaches 0.2 from the
  // centre, its colour midway between red and green. So 0.15 hits it, 0.25 hits the blue one
  // behind, which reaches 0.4, and 0.45 misses both.
  EXPECT_NEAR(at(0.15f).r, 128, 4);
  EXPECT_NEAR(at(0.15f).g, 128, 4);
  EXPECT_EQ(at(0.25f), (Pixel{0, 0, 255, 255}));
  EXPECT_NE(at(0.45f), at(0.25f));
}

}  // namespace
}  // namespace zambro::test
