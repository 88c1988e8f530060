/*
 * Checks how sprite and texture widgets draw and size themselves, how an atlas loads and unloads,
 * how the root follows the screen, and how callback lists run. Drawing is judged by single pixels
 * of a screenshot or by what the last frame holds. Loading and drawing happen as frames run, so
 * the RunFrames calls between steps are part of what is checked.
 */
#include "support/widget_test.h"

#include <vector>

#include <gmock/gmock.h>

#include "platform/input/collider.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/widgets/callback_list.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite_widget.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/tools.h"
#include "platform/widgets/widget_atlas.h"
#include "platform/widgets/widget_root.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

TEST_F(WidgetTest, SpritesDrawEachTypeAndFlip) {
  struct Case {
    const char* fields;
    std::vector<Pixel> corners;  // Top left, top right, bottom left, bottom right.
  };
  // A radial fill reaches the top left last and an inverted one reaches it first, so 0.7 hides
  // only that corner and an inverted 0.2 shows only that one. Inverting therefore changes where
  // the fill starts and does not show the remainder.
  const std::vector<Case> cases = {
      {R"("mFlip": "None")", {kRed, kGreen, kBlue, kWhite}},
      {R"("mFlip": "Horizontal")", {kGreen, kRed, kWhite, kBlue}},
      {R"("mFlip": "Both")", {kWhite, kBlue, kGreen, kRed}},
      {R"("mType": "Filled", "mFillAmount": 0.5)", {kRed, kBlack, kBlue, kBlack}},
      {R"("mType": "Filled", "mFillAmount": 0.5, "mFillDirection": "Vertical", "mInvertFill": true)",
       {kRed, kGreen, kBlack, kBlack}},
      {R"("mType": "Filled", "mFillAmount": 0.7, "mFillDirection": "Radial")",
       {kBlack, kGreen, kBlue, kWhite}},
      {R"("mType": "Filled", "mFillAmount": 0.2, "mFillDirection": "Radial", "mInvertFill": true)",
       {kRed, kBlack, kBlack, kBlack}},
      {R"("mType": "Tiled")", {kGreen, kRed, kWhite, kBlue}},
  };
  for (const Case& test : cases) {
    const Ref sprite =
        AddWith<SpriteWidget>(R"("mAtlas": "atlas", "mSpriteName": "quarters", )" + std::string(test.fields));
    RunFrames();
    const Image picture = drawing::Screenshot();
    const std::vector corners = {PixelAt(picture, {-21, 20}), PixelAt(picture, {23, 20}),
                                 PixelAt(picture, {-21, -24}), PixelAt(picture, {23, -24})};
    EXPECT_EQ(corners, test.corners) << test.fields;
    // All cases draw in the same place, so the sprite must go before the next one comes.
    sprite->Owner().Destroy();
  }
}

TEST_F(WidgetTest, SlicingKeepsTheBorderThin) {
  AddWith<SpriteWidget>(R"("mAtlas": "atlas", "mSpriteName": "frame", "mType": "Sliced", "mWidth": 200)");
  RunFrames();
  const Image picture = drawing::Screenshot();
  // At a width of 200 the edge lies at -100, and the red border stays 2 units thick instead of
  // stretching with the picture.
  EXPECT_EQ(PixelAt(picture, {-101, 0}), kBlack);
  EXPECT_EQ(PixelAt(picture, {-99, 0}), kRed);
  EXPECT_EQ(PixelAt(picture, {-97, 0}), kWhite);
  EXPECT_EQ(PixelAt(picture, {0, 49}), kRed);
  EXPECT_EQ(PixelAt(picture, {0, 46}), kWhite);
}

TEST_F(WidgetTest, SizesFollowThePictureAndTheAspectRule) {
  const Ref<SceneObject> object = AddSquare("Picture", {0.4f, 0.f});
  const Ref widget = object->GetComponent<TextureWidget>();
  widget->SetMainTexture(MakeAsset<Texture>(Image(101, 51)));
  widget->SetAspectRule(AspectRule::BasedOnHeight);
  object->GetTransform().SetLocalScale({-3.f, 2.f, 1.f});

  // The size is rounded up to even numbers, 101 by 51 becoming 102 by 52. The scale returns to 1
  // but keeps its signs, so a mirrored picture stays mirrored, and the position moves to whole
  // units.
  widget->MakePixelPerfect();
  EXPECT_EQ(widget->LocalRect().Size(), Vec2(102, 52));
  EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(-1, 1, 1));
  EXPECT_EQ(object->GetTransform().LocalPosition(), Vec3(0));

  // At a height of 3 the width is rounded to a whole number. The ratio must still come from 102 by
  // 52, which gives 104 * 102 / 52 = 204; taken from a rounded 6 by 3 it would give 208.
  widget->SetHeight(3);
  widget->SetHeight(104);
  widget->SetPivot(Pivot::BottomLeft);
  EXPECT_EQ(widget->Width(), 204);
  EXPECT_EQ(object->GetComponent<Collider>()->Size(), Vec2(204, 104));
  EXPECT_EQ(object->GetComponent<Collider>()->Center(), Vec2(102, 52));
}

TEST_F(WidgetTest, AFixedAspectNarrowsTheDrawRegion) {
  const Ref widget = AddWith<TextureWidget>(R"("mWidth": 200, "mHeight": 200, "mFixedAspect": true)");
  widget->SetMainTexture(MakeAsset<Texture>(Image(100, 50)));
  RunFrames();
  // A picture twice as wide as high fills the width of 200 and takes only 100 of the height,
  // centred.
  EXPECT_EQ(widget->DrawingRect(), (Rect{-100, -50, 200, 100}));
}

class CountingTexture : public TextureWidget {
  ZAMBRO_TYPE(CountingTexture, TextureWidget)

 public:
  AssetPtr<Texture> mOwn;
  int mHandBacks = 0;

 private:
  AssetPtr<Texture> OwnTexture() override { return mOwn; }
  // Counts a hand-back only when the widget has already left the draw calls, so a texture given
  // back while it is still drawn leaves the count at 0.
  void ClearPkgTexture() override { mHandBacks += RenderQueue() ? 0 : 1; }
};

TEST_F(WidgetTest, ASubclassSuppliesItsTextureAndHandsItBack) {
  const Ref widget = SceneObject::Create("Lazy", mRoot)->AddComponent<CountingTexture>();
  widget->mOwn = MakeAsset<Texture>(Image(2, 2, kRed));
  RunFrames();
  EXPECT_TRUE(Panel::IsTextureDrawn(*widget->mOwn));

  widget->SetEnabled(false);
  // No frame has run since, so disabling itself must hand the texture back.
  EXPECT_EQ(widget->mHandBacks, 1);
  widget->SetEnabled(true);
  RunFrames();
  EXPECT_NE(drawing::LastFrame().Find(widget), nullptr);

  // A texture destroyed while on show must take its widget out of the drawing.
  widget->mOwn->Destroy();
  RunFrames();
  EXPECT_EQ(drawing::LastFrame().Find(widget), nullptr);
}

TEST_F(WidgetTest, ALazyAtlasLoadsOnUseAndUnloadsOnlyWhenNotDrawn) {
  std::vector<std::string> calls;
  // The hooks load a material by name, hear that an atlas was loaded, and hear that one is about
  // to unload. An empty material means that loading failed, and then "loaded" is not reported.
  WidgetAtlas::SetHooks({[&](const std::string& name) {
                           calls.push_back(name);
                           if (name == "missing") return AssetPtr<Material>();
                           return MakeAsset<Material>(Shading::Plain, MakeAsset<Texture>(Image(8, 8, kRed)));
                         },
                         [&](WidgetAtlas&) { calls.emplace_back("loaded"); },
                         [&](WidgetAtlas&) { calls.emplace_back("unloading"); }});
  const auto addSprite = [this](const std::string& material) {
    return AddWith<SpriteWidget>(
        R"("mSpriteName": "a", "mAtlas": {"type": "WidgetAtlas", "mMaterialName": ")" + material +
        R"(", "mSprites": [{"name": "a", "rect": [0, 0, 8, 8]}]})");
  };
  const Ref sprite = addSprite("lazy");
  addSprite("missing");
  WidgetAtlas& atlas = *sprite->GetAtlas();
  // Asking for the texture does not start a load; drawing the sprite does.
  EXPECT_FALSE(atlas.GetTexture());

  // Over three frames each name is asked for once, so a failed load is not tried again every
  // frame.
  RunFrames(3);
  const AssetPtr<Texture> texture = atlas.GetTexture();
  EXPECT_FALSE(atlas.Unload());

  // Unloaded by force, it comes back for the sprite that shows it.
  EXPECT_TRUE(atlas.UnloadData());
  EXPECT_FALSE(texture);
  RunFrames();
  EXPECT_NE(drawing::LastFrame().Find(sprite), nullptr);

  // Holding the material must not stop the atlas from unloading; only being drawn does that.
  const AssetPtr<Material> keptByTheStore = atlas.GetMaterial();
  sprite->SetEnabled(false);
  // The panel has to drop the sprite from its draw calls before the texture counts as unused.
  RunFrames();
  EXPECT_TRUE(atlas.Unload());
  EXPECT_FALSE(atlas.Unload());
  EXPECT_THAT(calls, ElementsAre("lazy", "loaded", "missing", "unloading", "lazy", "loaded", "unloading"));
  // The hooks refer to the local list of calls and would outlive it.
  WidgetAtlas::SetHooks({});
}

TEST_F(WidgetTest, TheRootFollowsTheScreenAndListenersHearOfIt) {
  int resizes = 0;
  widgets::AddScreenResizeListener({mRoot, [&resizes] { ++resizes; }});
  const Ref narrow =
      Add(R"({"components": [{"type": "WidgetRoot", "mMinWidth": 720}]})")->GetComponent<WidgetRoot>();
  RunFrames();
  screen::SetSize(1080, 2340);
  RunFrames(2);

  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(mRoot->GetComponent<WidgetRoot>()->ActiveHeight(), 1280);
  // At 1080 by 2340 a height of 1280 would be only about 590 wide. To keep 720 the height grows to
  // 720 * 2340 / 1080 = 1560, and the scale makes that span 2 world units.
  EXPECT_EQ(narrow->ActiveHeight(), 1560);
  EXPECT_FLOAT_EQ(narrow->GetTransform().LocalScale().x, 2.f / 1560.f);
}

TEST_F(WidgetTest, ACallbackListSurvivesWhatItsCallbacksDo) {
  CallbackList list;
  std::string calls;
  // The entry is made here, not by the list, so that the first callback can name it for removal.
  const auto removed = std::make_shared<CallbackEntry>(Callback<>(mRoot, [&] { calls += "removed "; }));
  list.Add({mRoot,
            [&] {
              // While the list runs, this callback removes the entry after it, adds another and
              // throws. The removed one must not run, the new one waits for the next run, and the
              // exception is recorded without stopping the rest.
              calls += "once ";
              list.Remove(*removed);
              list.Add({mRoot, [&] { calls += "added "; }});
              throw std::runtime_error("broken");
            }},
           true);
  list.Add(removed);
  // An entry whose owner is gone is skipped and dropped, so only "always" and "added" remain at
  // the end.
  list.Add({Ref<Object>(), [&] { calls += "ownerless "; }});
  list.Add({mRoot, [&] { calls += "always "; }});

  list.Run();
  list.Run();
  EXPECT_EQ(calls, "once always always added ");
  EXPECT_EQ(list.Size(), 2U);
  EXPECT_THAT(TakeEngineProblems(), SizeIs(1));
}

}  // namespace
}  // namespace zambro::test
