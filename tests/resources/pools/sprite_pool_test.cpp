/*
 * Looks up sprites by the name of their atlas and their own name, and checks how atlases are
 * loaded, indexed and released. AssetPoolSprite loads an atlas on first request, and the
 * TexturePackerSprite in it finds sprites through an index built over its list. That index has to
 * follow when the list is sorted or replaced, and the pool has to notice when a loaded atlas has
 * been destroyed.
 */
#include "resources/pools/sprite_pool.h"

#include <gmock/gmock.h>

#include "platform/assets/object_template.h"
#include "platform/device/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "resources/pools/sprite_list.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;

class SpritePoolTest : public StoreTest {
 protected:
  // Both atlases hold the same two sprites on one texture, with red before blue so that sorting
  // visibly changes the order. The pool adds the addons/atlas/ prefix itself, so callers say just
  // A or B.
  SpritePoolTest() {
    AddTexture("sheet");
    for (const char* name : {"addons/atlas/A", "addons/atlas/B"}) {
      AddTemplate(name, R"({"components": [{"type": "TexturePackerSprite", "mSprites": [
          {"type": "Sprite", "mTexture": "sheet", "mShape": {"name": "red_brick"}},
          {"type": "Sprite", "mTexture": "sheet", "mShape": {"name": "blue_brick"}}]}]})");
    }
    StartStore();
    AssetPoolSprite::CreateInstance();
  }
};

TEST_F(SpritePoolTest, FindsSpritesAndWarnsOnlyOfAMissingAtlas) {
  EXPECT_EQ(AssetPoolSprite::GetSprite("A", "blue_brick")->Name(), "blue_brick");
  // Sprite names are case-sensitive, and a name missing from a loaded atlas gives null without a
  // warning.
  EXPECT_FALSE(AssetPoolSprite::GetSprite("A", "Blue_brick"));
  EXPECT_THAT(TakeProblems(), ::testing::IsEmpty());

  const Ref<TexturePackerSprite> atlas = AssetPoolSprite::mInstance->GetAtlas("A");
  atlas->SortAlphabetically();
  // The sort moves blue_brick to the front after an index was built by the lookups above, and the
  // name must still lead to the right sprite.
  EXPECT_EQ(atlas->GetSprite("blue_brick"), atlas->spriteList().front());
  // The list search is looser than the lookup by name: its words match in any case and any order.
  EXPECT_THAT(atlas->GetListOfSprites("BRICK red"), ElementsAre("red_brick"));

  // A missing atlas gives two warnings, one from loading the atlas and one naming the sprite that
  // was wanted.
  EXPECT_FALSE(AssetPoolSprite::GetSprite("C", "x"));
  EXPECT_THAT(mLog.TakeWarnings(),
              ElementsAre("GetAtlas[C] is not found!", "GetAtlas[C] try sprite x is not found!"));
  mLog.TakeErrors();
}

// A list that changes under an index already made, here by a copy of another atlas's fields, is looked up
// afresh: no name gives a sprite it no longer names, nor a place past the end of the list.
TEST_F(SpritePoolTest, AListChangedUnderItsIndexIsLookedUpAfresh) {
  const Ref<TexturePackerSprite> changed =
      SceneObject::Create("changed")->AddComponent<TexturePackerSprite>();
  const AssetPtr<Texture> sheet = PkgBundleMgr::Load<Texture>("sheet");
  std::vector<AssetPtr<Sprite>> sprites;
  for (const char* name : {"x", "y", "z"})
    sprites.push_back(MakeAsset<Sprite>(sheet, SpriteShape{.name = name}));
  changed->SetSpriteList(std::move(sprites));
  // This lookup builds the index, with z at place 2. The copied list has two sprites, so a stale
  // index would point past its end for z and at red_brick for x.
  EXPECT_EQ(changed->GetSprite("z")->Name(), "z");

  const Ref<TexturePackerSprite> other = AssetPoolSprite::mInstance->GetAtlas("A");
  CopyFields([&](FieldVisitor& field) { other->VisitFields(field); },
             [&](FieldVisitor& field) { changed->VisitFields(field); }, {});
  for (const char* gone : {"x", "z"}) EXPECT_FALSE(changed->GetSprite(gone)) << gone;
  EXPECT_EQ(changed->GetSprite("blue_brick"), other->spriteList().back());
}

TEST_F(SpritePoolTest, LoadsADestroyedAtlasAgain) {
  AssetPoolSprite::GetSprite("A", "red_brick");
  // The template is destroyed behind the pool's back. The pool must see that what it remembers is
  // gone and load the atlas again instead of answering from a dead object.
  PkgBundleMgr::GetAsset<ObjectTemplate>("addons/atlas/A")->Destroy();
  EXPECT_TRUE(AssetPoolSprite::GetSprite("A", "red_brick"));
}

TEST_F(SpritePoolTest, LetsOneIdleAtlasGoAtEachCheck) {
  const Ref<TexturePackerSprite> a = AssetPoolSprite::mInstance->GetAtlas("A");
  const Ref<TexturePackerSprite> b = AssetPoolSprite::mInstance->GetAtlas("B");
  // Waits long enough for one check of the pool, sweeps, and counts the atlases still alive. The
  // two references only observe, so they do not keep an atlas loaded.
  const auto heldAfterACheck = [&] {
    RunSeconds(33.f);
    Sweep();
    return (a ? 1 : 0) + (b ? 1 : 0);
  };
  EXPECT_EQ(heldAfterACheck(), 2);
  // The skip makes both atlases overdue at the same time. Even so a check releases just one, so
  // the count goes 2, 1, 0.
  clocks::Skip(200.0);
  EXPECT_EQ(heldAfterACheck(), 1);
  EXPECT_EQ(heldAfterACheck(), 0);
}

}  // namespace
}  // namespace zambro::test
