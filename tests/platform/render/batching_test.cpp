/*
 * Counts draw calls and memory allocations for scenes of sprites or texts. A test builds its
 * scene, runs frames until whatever grows on first use has grown, and then starts the counter that
 * must stay at zero. The last frame's items and calls show that everything was drawn, and in one
 * call.
 */
#include "platform/render/text_renderer.h"
#include "platform/tween/tweens.h"
#include "support/allocation_counter.h"
#include "support/picture_test.h"

namespace zambro::test {
namespace {

using BatchingTest = PictureTest;

TEST_F(BatchingTest, ThreeHundredTweenedSpritesAreOneCallAndAllocateNothing) {
  const AllocationCounter whileBuilding;
  const auto atlas = MakeAsset<Atlas>(SolidTexture(kRed, 8, 4),
                                      std::vector<SpriteShape>{{"a", {0, 0, 4, 4}}, {"b", {4, 0, 4, 4}}});
  SceneObject::Create("Mask")->AddComponent<SpriteMask>()->SetRect({0.f, 0.f, 100.f, 80.f});
  Ref<SpriteRenderer> sprite;
  for (int i = 0; i < 300; ++i) {
    sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(atlas->Sprites()[i % 2]);
    sprite->SetSortingOrder(i % 7);
    sprite->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    sprite->GetTransform().SetPosition({i % 100, 10.f, 0.f});
    tween::Move(sprite->GetTransform(), {50.f, 80.f, 0.f}, 0.25f).SetLoops(kEndlessLoops, LoopType::Yoyo);
    tween::Alpha(sprite, 0.5f, 0.25f).SetLoops(kEndlessLoops, LoopType::Yoyo);
  }
  RunSeconds(0.5f);
  // Shows that the counter does count, so that the zero below means something.
  ASSERT_GT(whileBuilding.Count(), 0U);
  // Compared after the 20 counted frames, to show that the tweens were at work while nothing was
  // allocated.
  const Vec3 before = sprite->GetTransform().Position();

  const AllocationCounter onceWarm;
  RunFrames(20);
  EXPECT_EQ(onceWarm.Count(), 0U);
  EXPECT_NE(sprite->GetTransform().Position(), before);
  EXPECT_EQ(drawing::LastFrame().Items().size(), 300U);
  EXPECT_EQ(drawing::LastFrame().Calls().size(), 1U);
}

TEST_F(BatchingTest, TextsOfAnySizeShareACallAndACounterAllocatesNothing) {
  const AssetPtr<Font> font = LoadTestFont();
  Ref<TextRenderer> text;
  for (const Shading shading : {Shading::Plain, Shading::TextOutline}) {
    text = SceneObject::Create("Text")->AddComponent<TextRenderer>();
    text->SetFont(font, shading == Shading::Plain ? 20.f : 30.f);
    text->SetSharedMaterial(MakeAsset<Material>(shading));
    text->SetText("1211");
  }
  RunFrames();

  const AllocationCounter onceWarm;
  // The same two digits and the same length as "1211", so neither a new glyph nor more room is
  // needed.
  text->SetText("2112");
  RunFrames();
  EXPECT_EQ(onceWarm.Count(), 0U);
  EXPECT_EQ(drawing::LastFrame().Items().size(), 2U);
  EXPECT_EQ(drawing::LastFrame().Calls().size(), 1U);
}

}  // namespace
}  // namespace zambro::test
