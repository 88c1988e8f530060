/*
 * Exercises the pool of textures: shared entries, idle time, clearing and names that cannot be
 * loaded. Load and LoadAsync hand out entries that own their asset, and the tests keep weak
 * references beside them to see when the asset is really freed. Dropping an entry's hold is not
 * enough for that, so Sweep has to run before a reference is checked.
 */
#include <gmock/gmock.h>

#include "resources/pools/asset_pool_manager.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;

class AssetPoolTest : public StoreTest {
 protected:
  AssetPoolTest() {
    AddTexture("a");
    AddTexture("b");
    StartStoreAndPools();
  }

  static AssetPool& Textures() { return *AssetPoolManager::mTexturesPool; }
};

TEST_F(AssetPoolTest, AnAsynchronousEntryIsCommittedAndComesBackAfterAClear) {
  const AssetPool::CachePtr entry = Textures().LoadAsync("a");
  EXPECT_TRUE(entry->IsAsync());
  // A second request for a name still being loaded joins the first and gets the same entry.
  EXPECT_EQ(Textures().LoadAsync("a"), entry);
  RunUntil([&entry] { return entry->IsDone(); });
  const Ref<Asset> first = entry->asset.Weak();
  Sweep();
  EXPECT_TRUE(first);

  AssetPoolManager::Clear();
  Sweep();
  EXPECT_TRUE(entry->IsNone());
  EXPECT_FALSE(first);
  // An entry held across a clear is emptied but still works, and loads its asset again by name.
  EXPECT_TRUE(entry->Load());
  EXPECT_TRUE(entry->asset);
}

TEST_F(AssetPoolTest, AnIdleAssetIsReallyFreedAndAUsedOneStays) {
  const Ref<Asset> idle = Textures().Load("a")->asset.Weak();
  const Ref<Asset> used = Textures().Load("b")->asset.Weak();
  RunSeconds(119);
  Sweep();
  EXPECT_TRUE(idle);

  // Asking for b again restarts its idle time. After 45 s more, a has been idle for 164 s and is
  // freed, while b has been idle for 45 s and stays.
  Textures().LoadAsync("b");
  RunSeconds(45);
  Sweep();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(used);
}

TEST_F(AssetPoolTest, AFailedNameKeepsFailingAfterTheSweepHasDroppedIt) {
  EXPECT_FALSE(Textures().Load("x"));
  const AssetPool::CachePtr late = Textures().LoadAsync("y");
  RunUntil([&late] { return late->IsFail(); });
  EXPECT_THAT(TakeProblems(), ElementsAre("Asset Error : Commit null x", "[AssetPool] failed load asset x",
                                          "Asset Error : Commit null y"));

  // Each call drops one idle entry and returns its place. The failed x and y go in two calls, and
  // -1 says that nothing is left to drop.
  EXPECT_EQ(Textures().Mgr_CheckIdle(0), 0);
  EXPECT_EQ(Textures().Mgr_CheckIdle(0), 0);
  EXPECT_EQ(Textures().Mgr_CheckIdle(0), -1);
  EXPECT_FALSE(Textures().Load("x"));
  EXPECT_FALSE(Textures().LoadAsync("y"));
}

}  // namespace
}  // namespace zambro::test
