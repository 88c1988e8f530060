#include <gmock/gmock.h>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "tables/script_store_test.h"

namespace zambro::test {
namespace {

using AssetsScriptTest = ScriptStoreTest;

// A package's texture can be read again, so it goes at once; anything else goes with the last who holds it.
TEST_F(AssetsScriptTest, UnloadingDestroysAPackagedTextureAndLetsGoOfTheRest) {
  AddTexture("png/a");
  AddTemplate("mat/held", R"({"type": "Material"})");
  AddTemplate("mat/free", R"({"type": "Material"})");
  StartStoreAndScripts();
  const AssetPtr<Texture> texture = PkgBundleMgr::Load<Texture>("png/a");
  AssetPtr<Material> held = PkgBundleMgr::Load<Material>("mat/held");
  const Ref<Material> heldWeak = held.Weak();
  const Ref<Material> free = PkgBundleMgr::Load<Material>("mat/free").Weak();
  ASSERT_TRUE(texture && held && free);

  Run("Venrik.UnloadAsset('png/a') Venrik.UnloadAsset('mat/held') Venrik.UnloadAsset('MAT/FREE')");
  EXPECT_FALSE(texture) << "destroyed, though held";
  EXPECT_TRUE(heldWeak);
  EXPECT_FALSE(free) << "nobody held it";
  held = nullptr;
  EXPECT_FALSE(heldWeak);
  EXPECT_TRUE(PkgBundleMgr::Load<Material>("mat/held")) << "and it loads again";
}

}  // namespace
}  // namespace zambro::test
