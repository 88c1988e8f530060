/*
 * Checks that a looping clip, a particle system and a sequence restarted over and over stop
 * allocating memory once they have run for a while. The same work runs twice, and only the second
 * pass is counted.
 */
#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/render/drawing.h"
#include "platform/tween/tweens.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace zambro::test {
namespace {

using SteadyMotionTest = EngineTest;

constexpr const char* kScene = R"({"components": [{"type": "Camera"}], "children": [{
  "name": "Effect", "position": [0, 0, 5], "components": [
    {"type": "ParticleSystem", "mLoop": true, "mRate": 600, "mMaxParticles": 50, "mStart": {"size": [0.1, 0.1]}},
    {"type": "Animator", "mDefaultClip": {"type": "AnimationClip", "mLoop": true, "mTracks": [
      {"property": "Rotation", "keys": [[0, 0], [0.3, 90]]}]}}]}]})";

TEST_F(SteadyMotionTest, ClipsParticlesAndRestartedSequencesAllocateNothingOnceWarm) {
  const Ref<SceneObject> effect = ParseTemplate("Scene", kScene)->Instantiate()->Find("Effect");
  // At 32 characters the id outgrows the usual small-string buffer, so a fresh copy of it would
  // show up in the count.
  const std::string id(32, 'f');
  const auto popAgainAndAgain = [&] {
    for (int pop = 0; pop < 8; ++pop) {
      // Ends the sequence of the round before, whose shake of 0.5 seconds outlasts ten frames. In
      // the first round there is none to end.
      tween::Complete(id);
      tween::Sequence()
          .SetId(id)
          .Append(tween::Scale(effect->GetTransform(), 1.2f, 0.1f))
          .Join(tween::ShakePosition(effect->GetTransform(), {0.1f, 0.f, 0.f}, 0.5f))
          .AppendCallback({effect, [] {}});
      RunFrames(10);
    }
  };
  popAgainAndAgain();

  const AllocationCounter allocations;
  popAgainAndAgain();
  EXPECT_EQ(allocations.Count(), 0U);
  // Shows that the frames did draw, so the zero is not that of an idle scene.
  EXPECT_EQ(drawing::LastFrame().Calls().size(), 1U);
}

}  // namespace
}  // namespace zambro::test
