/*
 * Checks when widgets load their textures and when the pools let them go again. The fixture fills
 * a store with small pictures and templates, Start runs it until the unloader is at work, and Show
 * puts a template under a root that has a Panel to draw it. The tests then hide, destroy or change
 * widgets, let frames pass in multiples of the quiet time, and look through weak references at
 * what is left. Content is added before the store starts.
 */
#include "ui/widgets/lazy_texture.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/app/game_global.h"
#include "platform/assets/object_template.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_atlas.h"
#include "resources/pools/asset_pool_manager.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/store_test.h"
#include "ui/components.h"
#include "ui/widgets/shader_table.h"

namespace zambro::test {
namespace {

class LazyTextureTest : public StoreTest {
 protected:
  // The quiet time, used as the unit for waiting.
  static constexpr int kStep = AssetPool_Texture::kQuietFrames;

  LazyTextureTest() {
    RegisterUiComponents();
    mRoot->AddComponent<Panel>();
    AddTexture("png/a", 101, 51);
    AddTexture("png/b");
    AddTemplate("sync", R"({"components": [{"type": "NGUILazyTexture", "mUri": "png/a"}]})");
    AddTemplate("async", R"({"components": [{"type": "NGUILazyTexture", "mUri": "png/a", "mAsync": true}]})");
  }

  // The unloader begins half a minute after the caches.
  void Start() {
    StartStoreAndPools();
    RunSeconds(31.f);
  }
  Ref<SceneObject> Show(const std::string& name) const {
    return PkgBundleMgr::Load<ObjectTemplate>(name)->Instantiate(mRoot);
  }
  // Being weak, the reference turns null once the texture is unloaded and does not itself delay
  // that.
  static Ref<Texture> Loaded(const std::string& name) { return PkgBundleMgr::GetAsset<Texture>(name).Weak(); }

  Ref<SceneObject> mRoot = SceneObject::Create("Root");
};

TEST_F(LazyTextureTest, APictureLoadsWhenShownAndIsUnloadedAfterAQuietTime) {
  Start();
  const Ref<SceneObject> object = Show("sync");
  // Instantiating alone loads nothing; the first frame does.
  EXPECT_FALSE(Loaded("png/a"));
  RunFrames();
  const Ref<Texture> texture = Loaded("png/a");
  ASSERT_TRUE(texture && Panel::IsTextureDrawn(*texture));

  object->SetActive(false);
  // The first quiet time passes without an unload because the picture was loaded during it. The
  // second one has no loading in it, and the texture goes.
  RunFrames(kStep + 1);
  EXPECT_TRUE(texture) << "something was loaded lately";
  RunFrames(kStep);
  EXPECT_FALSE(texture);

  object->SetActive(true);
  RunFrames();
  ASSERT_TRUE(Loaded("png/a"));
  EXPECT_TRUE(Panel::IsTextureDrawn(*Loaded("png/a")));
}

TEST_F(LazyTextureTest, ATextureThatAnotherWidgetDrawsStays) {
  Start();
  Show("sync");
  const Ref<SceneObject> hidden = Show("sync");
  RunFrames();
  const Ref<Texture> texture = Loaded("png/a");
  hidden->Destroy();
  // Longer than the two quiet times after which an undrawn picture is gone, so the other widget
  // must be what keeps it.
  RunFrames(3 * kStep);
  EXPECT_TRUE(texture);
}

TEST_F(LazyTextureTest, AnAsynchronousPictureAppearsLaterAndAgainAfterAnUnload) {
  Start();
  const Ref<SceneObject> object = Show("async");
  const Ref<NGUILazyTexture> picture = object->GetComponent<NGUILazyTexture>();
  // The second round repeats the first after an unload, so it shows that the picture is fetched
  // again and once more arrives late.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(picture->MainTexture());
    RunUntil([picture] { return picture->RenderQueue().has_value(); });
    object->SetActive(false);
    // One quiet time to take in the loading, one to unload, and a frame to spare.
    RunFrames(2 * kStep + 1);
    EXPECT_FALSE(Loaded("png/a"));
    object->SetActive(true);
  }
}

TEST_F(LazyTextureTest, ANewPathChangesThePictureAndAMissingOneDrawsNothing) {
  Start();
  const Ref<NGUILazyTexture> picture = Show("sync")->GetComponent<NGUILazyTexture>();
  // No frame has run yet, so the widget must find the picture's size by itself. The odd 101 by 51
  // are rounded up to even numbers.
  picture->MakePixelPerfect();
  EXPECT_EQ(glm::ivec2(picture->Width(), picture->Height()), glm::ivec2(102, 52));
  RunFrames();

  picture->SetFileUri("png/b");
  RunFrames();
  // The old texture is still loaded at this point, for no quiet time has passed; it is just no
  // longer drawn.
  EXPECT_FALSE(Panel::IsTextureDrawn(*Loaded("png/a")));
  EXPECT_TRUE(Panel::IsTextureDrawn(*Loaded("png/b")));

  picture->SetFileUri("png/none");
  RunFrames(3);
  EXPECT_FALSE(picture->RenderQueue());
  // Three frames with the missing path but one message: the load is not tried again on each frame.
  EXPECT_THAT(TakeProblems(), ::testing::Contains("[AssetPool] failed load asset png/none").Times(1));
}

TEST_F(LazyTextureTest, APackagedShaderWinsOverTheBuiltInOne) {
  // The shading serves as a mark by which the packaged shader is recognised.
  AddTemplate("gl-shader/NGUI/GrayShader", R"({"type": "Shader", "mShading": "Additive"})");
  StartStore();
  EXPECT_EQ(NGUIShaderMgr::Load("Unlit/GrayShader", false)->GetShading(), Shading::Additive);
  EXPECT_EQ(NGUIShaderMgr::Load("Unlit/Transparent Colored", false), Shader::BuiltIn(Shading::Plain));
  // The lookup takes shader names, and a full store path is not one, so it finds nothing.
  EXPECT_FALSE(NGUIShaderMgr::Load("gl-shader/NGUI/GrayShader", false));
}

// The unloader treats few atlases and many in different ways.
class LazyAtlasTest : public LazyTextureTest, public ::testing::WithParamInterface<int> {
 protected:
  // Each with a texture of its own, and a sprite widget that shows it.
  void AddAtlases() {
    // A sprite leads to its atlas, the atlas to its material and the material to its sheet. As no
    // sheet is shared, each atlas can be unloaded independently.
    for (int i = 0; i < GetParam(); ++i) {
      AddTexture(fmt::format("sheet{}", i));
      AddTemplate(fmt::format("material{}", i),
                  fmt::format(R"({{"type": "Material", "mTexture": "sheet{}"}})", i));
      AddTemplate(fmt::format("atlas{}", i),
                  fmt::format(R"({{"type": "WidgetAtlas", "mMaterialName": "material{}",
          "mSprites": [{{"name": "s", "rect": [0, 0, 2, 2]}}]}})",
                              i));
      AddTemplate(fmt::format("sprite{}", i), fmt::format(R"({{"components": [
          {{"type": "SpriteWidget", "mAtlas": "atlas{}", "mSpriteName": "s"}}]}})",
                                                          i));
    }
  }

  // The game started with every atlas, and each one's sprite shown and drawn.
  std::vector<Ref<SceneObject>> StartShowingAtlases() {
    AddAtlases();
    Start();
    std::vector<Ref<SceneObject>> sprites;
    for (int i = 0; i < GetParam(); ++i) sprites.push_back(Show(fmt::format("sprite{}", i)));
    RunFrames();
    return sprites;
  }
};
// The tests use the second sprite by its index, so the count must not be below two.
INSTANTIATE_TEST_SUITE_P(Count, LazyAtlasTest, ::testing::Values(2, 7));

TEST_P(LazyAtlasTest, OnlyTheAtlasesThatNothingDrawsAreUnloaded) {
  const std::vector<Ref<SceneObject>> sprites = StartShowingAtlases();
  const Ref<Texture> shown = Loaded("sheet0");
  ASSERT_TRUE(Loaded("sheet1"));

  // The first sprite stays shown, so its sheet must outlive all the others.
  for (int i = 1; i < GetParam(); ++i) sprites[i]->SetActive(false);
  RunFrames(2 * kStep + 1);
  EXPECT_TRUE(shown);
  for (int i = 1; i < GetParam(); ++i) EXPECT_FALSE(Loaded(fmt::format("sheet{}", i)));

  sprites[1]->SetActive(true);
  RunFrames();
  // Having a render queue means that the sprite is drawn again, which needs its sheet to be loaded
  // anew.
  EXPECT_TRUE(sprites[1]->GetComponent<Widget>()->RenderQueue());
}

// Turned off, the switch also drops the atlases that had registered before.
TEST_P(LazyAtlasTest, WithAutomaticUnloadingOffNoAtlasIsUnloaded) {
  const std::vector<Ref<SceneObject>> sprites = StartShowingAtlases();
  // Switched off before the sprites are hidden, so that no quiet time can run out in between.
  GameGlobal::IsEnableAtlasAutoUnload = false;
  for (const Ref<SceneObject>& sprite : sprites) sprite->SetActive(false);
  RunFrames(3 * kStep);
  // The switch is global and would otherwise stay off for the tests that follow.
  GameGlobal::IsEnableAtlasAutoUnload = true;
  for (int i = 0; i < GetParam(); ++i) EXPECT_TRUE(Loaded(fmt::format("sheet{}", i))) << i;

  // Nor once it is on again, until an atlas loads its material anew and registers.
  RunFrames(3 * kStep);
  for (int i = 0; i < GetParam(); ++i) EXPECT_TRUE(Loaded(fmt::format("sheet{}", i))) << i;
}

TEST_F(LazyTextureTest, EachHandBackStartsTheQuietTimeOver) {
  Start();
  const Ref<SceneObject> object = Show("sync");
  RunFrames();
  const Ref<Texture> texture = Loaded("png/a");
  object->SetActive(false);
  RunFrames(kStep + 1);  // The first step only takes in that something was loaded.

  constexpr int kMargin = 10;
  // Half of the quiet time is over when the picture is handed back again. Just under a whole one
  // later it must still be there, although one and a half less the margin have passed since the
  // first step. It goes once the margin is crossed, counted from the second hand-back.
  RunFrames(kStep / 2);
  AssetPoolManager::mTexturesPool->Add("png/a");
  RunFrames(kStep - kMargin);
  EXPECT_TRUE(texture);
  RunFrames(2 * kMargin);
  EXPECT_FALSE(texture);
}

}  // namespace
}  // namespace zambro::test
