/*
 * Runs small effect components on objects built from JSON and checks what they leave on the scene:
 * emission, a material's frame index or texture offset, a sorting order, or the object's own
 * removal. Time passes only through the run helpers, so each expectation belongs to a known
 * moment. The components must be registered before any template names them, which the fixture
 * does.
 */
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board_view/components.h"
#include "board_view/effects/line_particle.h"
#include "board_view/effects/mesh_sorting_layer.h"
#include "board_view/effects/trail_particle_player.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/particles/particle_system.h"
#include "resources/pools/prefab_manager.h"
#include "support/log_capture.h"
#include "support/widget_test.h"

namespace zambro::test {
namespace {

class ParticleEffectsTest : public WidgetTest {
 protected:
  ParticleEffectsTest() { RegisterBoardViewComponents(); }

  // Its sprite sheet has three frames.
  Ref<LineRenderer> AddLine(std::string_view fields) {
    // The doubled braces are literal ones for the formatter; the single empty pair takes the
    // fields of the particle component. The sheet is 3 wide and 1 high.
    return Add(fmt::format(R"({{"components": [{{"type": "RFX4_LineBBParticle", {}}},
        {{"type": "LineRenderer", "mMaterial": {{"type": "Material", "mFloats": [
          {{"name": "_SizeX", "value": 3}}, {{"name": "_SizeY", "value": 1}}, {{"name": "_Index"}}]}}}}]}})",
                           fields))
        ->GetComponent<LineRenderer>();
  }
};

TEST_F(ParticleEffectsTest, ATrailPlaysItsSystemsAndGoesAfterItsLatestWait) {
  PrefabManager::Init();
  const Ref<SceneObject> effect = Add(R"({"components": [{"type": "RFX4_TrailParticlePlayer"}],
      "children": [{"components": [{"type": "ParticleSystem", "mRate": 20, "mPlayOnEnable": false}]}]})");
  // The system does not play by itself, so its emission below shows that Play reached it.
  const auto player = effect->GetComponent<RFX4_TrailParticlePlayer>();
  player->SetLoop(true);
  player->Play();
  player->DeadToGreenRecycle(3.f);
  RunSeconds(1.f);
  // The second call replaces the first. Asked for at 1 s, the wait ends at 4 s, not at 3: the
  // effect is still there at 3.9 s and gone at 4.1 s.
  player->DeadToGreenRecycle(3.f);
  RunSeconds(2.9f);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->GetComponentInChildren<ParticleSystem>()->IsEmitting());
  RunSeconds(0.2f);
  // The reference turns false when its object is destroyed; holding it does not keep the effect
  // alive.
  EXPECT_FALSE(effect);
}

TEST_F(ParticleEffectsTest, SwitchingATrailOffCancelsItsWait) {
  const Ref<SceneObject> effect = Add(R"({"components": [{"type": "RFX4_TrailParticlePlayer"}]})");
  effect->GetComponent<RFX4_TrailParticlePlayer>()->DeadToGreenRecycle(0.1f);
  effect->SetActive(false);
  // Runs well past the wait of 0.1 s, so a wait that had survived would have removed the effect.
  RunSeconds(0.5f);
  EXPECT_TRUE(effect);
}

TEST_F(ParticleEffectsTest, ALinePlaysItsSheetByItsLoopType) {
  // The digits are the index after every third frame, by which time the sheet has gone on by one.
  // Once stops at 2, PingPong turns round at 2 and at 0, and Loop goes from 2 to 0.
  for (const auto& [loop, frames] :
       {std::pair{"Once", "122222"}, {"PingPong", "121012"}, {"Loop", "120120"}}) {
    const auto line =
        AddLine(fmt::format(R"("mUVAnimType": "SeqAnim", "mInterval": 0.04, "mLoopType": "{}")", loop));
    std::string shown;
    for (int step = 0; step < 6; ++step) {
      RunFrames(3);
      shown += std::to_string(line->SharedMaterial()->GetInt("_Index"));
    }
    EXPECT_EQ(shown, frames) << loop;
  }
}

TEST_F(ParticleEffectsTest, ALineScrollsByItsLoopType) {
  // At 0.5 a second, 2.5 s make 1.25. Once stops at 1, PingPong comes back to 2 - 1.25 = 0.75, and
  // Loop keeps the 0.25 beyond the whole.
  for (const auto& [loop, offset] : {std::pair{"Once", 1.f}, {"PingPong", 0.75f}, {"Loop", 0.25f}}) {
    const auto line =
        AddLine(fmt::format(R"("mUVAnimType": "Roll", "rollSpeed": [0.5, 0], "mLoopType": "{}")", loop));
    RunSeconds(2.5f);
    EXPECT_NEAR(line->SharedMaterial()->TextureOffset().x, offset, 0.02f) << loop;
  }
}

TEST_F(ParticleEffectsTest, ALineWithoutARendererOrASheetStaysInert) {
  LogCapture log;
  // Has no line renderer at all; clearing it must neither fail nor log.
  AddWith<RFX4_LineBBParticle>(R"("mUVAnimType": "Roll")")->Clear();
  Add(R"({"name": "Bolt", "components": [{"type": "LineRenderer", "mMaterial": "material"},
      {"type": "RFX4_LineBBParticle", "mUVAnimType": "SeqAnim"}]})");
  RunSeconds(1.f);
  // Exactly one error in the whole second, for the line whose material lacks a sheet; it is not
  // repeated frame by frame.
  EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("/Bolt|材质: ")));
}

TEST_F(ParticleEffectsTest, ASortingLayerReachesHiddenMeshesAndRemovesItself) {
  const Ref<SceneObject> effect = Add(R"({
      "components": [{"type": "RFX4_MeshSortingLayer", "ChildChange": true, "RenderOrder": 7}],
      "children": [{"active": false, "components": [{"type": "MeshRenderer"}]}]})");
  RunFrames();
  EXPECT_EQ(effect->Child(0).GetComponent<MeshRenderer>()->SortingOrder(), 7);
  EXPECT_FALSE(effect->GetComponent<RFX4_MeshSortingLayer>());
}

}  // namespace
}  // namespace zambro::test
