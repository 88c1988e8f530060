/*
 * Follows pooled scene objects from the moment they are spawned, through hand-back and reuse,
 * until they are freed. Spawning takes a parked instance or builds one from its template, and
 * GreenRecycle parks it again under the PrefabManager's objects. Instances and their templates are
 * let go separately, the template later. Destruction and freeing take effect with later frames or
 * a sweep, so the tests run those before they look at a reference.
 */
#include <gmock/gmock.h>

#include "resources/pools/game_object_pool.h"
#include "resources/pools/prefab_manager.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using Pool = PrefabPoolExtensions;

class PrefabPoolTest : public StoreTest {
 protected:
  PrefabPoolTest() {
    // The position and scale differ from the defaults so that a test can tell a placement reset on
    // spawning from one left over from the template.
    AddTemplate("brick", R"({"position": [5, 5], "scale": [2, 2, 2]})");
    AddTemplate("guarded", R"({"components": [{"type": "PrefabDestroyer"}]})");
    StartStoreAndPools();
  }

  static Ref<SceneObject> Spawn(std::string_view file = "brick") {
    return Pool::SpawnGameObject(nullptr, file);
  }
};

// The pool works as a stack: second is parked last and comes out first, then first follows. The
// placement given at spawning wins over the template's position, and the scale is 1 again, neither
// the 3 set here nor the template's 2.
TEST_F(PrefabPoolTest, HandsOutTheMostRecentlyParkedInstanceAsNew) {
  const Ref<SceneObject> first = Spawn();
  const Ref<SceneObject> second = Spawn();
  EXPECT_FALSE(first->Parent());
  second->GetTransform().SetLocalScale(Vec3(3.f));
  Pool::GreenRecycle(first);
  Pool::GreenRecycle(second);
  EXPECT_FALSE(second->IsActiveSelf());
  EXPECT_EQ(second->Path(), "PrefabManager/ObjectsPool/brick");

  const Ref<SceneObject> board = SceneObject::Create("Board");
  const Ref<Transform> placement = Pool::Spawn<Transform>(board, "brick", {1.f, 2.f, 0.f});
  EXPECT_EQ(&placement->Owner(), second.Get());
  EXPECT_TRUE(second->IsActiveInHierarchy());
  EXPECT_EQ(second->Parent(), board);
  EXPECT_EQ(placement->LocalPosition(), Vec3(1.f, 2.f, 0.f));
  EXPECT_EQ(placement->LocalScale(), Vec3(1.f));
  EXPECT_EQ(Spawn(), first);
}

TEST_F(PrefabPoolTest, AUseEndsAtTheHandBackEvenIfTheObjectIsOutAgain) {
  const Ref<SceneObject> brick = Spawn();
  // A PooledUse belongs to one spell outside the pool, not to the object. It turns empty at the
  // hand-back and stays empty when the same object is handed out again.
  const PooledUse first(brick);
  EXPECT_EQ(first.Get(), brick);
  Pool::GreenRecycle(brick);
  EXPECT_FALSE(first);

  ASSERT_EQ(Spawn(), brick);
  // The stale use yields null, so this call must leave the brick alone. If it still yielded the
  // object, it would park a brick that its new user is holding.
  Pool::EffectCache(first.Get());
  EXPECT_TRUE(brick->IsActiveSelf());
  EXPECT_EQ(Pool::UseNumber(brick), 2);
}

TEST_F(PrefabPoolTest, ASecondHandBackDestroysAnInstanceThatIsThenNeverHandedOut) {
  const Ref<SceneObject> brick = Spawn();
  const Ref<SceneObject> guarded = Spawn("guarded");
  const Ref<SceneObject> foreign = SceneObject::Create("foreign");
  // Both pooled instances are handed back twice, and foreign once although it never came from a
  // pool. The second hand-back destroys brick, but guarded, with its PrefabDestroyer, survives and
  // can be spawned again. Had brick stayed among the parked ones, the next spawn would return an
  // object about to vanish.
  for (const Ref<SceneObject>& each : {brick, brick, guarded, guarded, foreign}) Pool::GreenRecycle(each);

  const Ref<SceneObject> next = Spawn();
  EXPECT_THAT(TakeProblems(), ElementsAre("PrefabItem, brick"));
  RunFrames();
  EXPECT_TRUE(next);
  EXPECT_FALSE(brick);
  EXPECT_FALSE(foreign);
  EXPECT_EQ(Spawn("guarded"), guarded);
}

TEST_F(PrefabPoolTest, AMissingTemplateIsLoggedOnce) {
  EXPECT_FALSE(Spawn("missing"));
  // The clear shows that the failure is remembered beyond the pool's contents: the second attempt
  // fails as well but logs nothing new.
  PrefabManager::Clear();
  EXPECT_FALSE(Pool::Spawn<Transform>(nullptr, "missing"));
  EXPECT_THAT(TakeProblems(),
              ElementsAre("Asset Error : Commit null missing", "[PrefabPool] failed load asset missing"));
}

TEST_F(PrefabPoolTest, IdleInstancesAndThenTheirTemplateAreReallyFreed) {
  // Sweeping first keeps leftovers of the set-up out of the count that the end of the test is
  // compared with.
  Sweep();
  const size_t before = Object::LiveCount();
  const Ref<SceneObject> brick = Spawn();
  Pool::GreenRecycle(brick);
  // The parked instance is still there after 29 s and gone after 41 s. Its template outlives it
  // and goes only after the longer wait below, when the number of live objects is back at its
  // start.
  RunSeconds(29);
  EXPECT_TRUE(brick);
  RunSeconds(12);
  EXPECT_FALSE(brick);

  Sweep();
  EXPECT_TRUE(PkgBundleMgr::GetAsset("brick"));
  RunSeconds(151);
  Sweep();
  EXPECT_EQ(Object::LiveCount(), before);
  EXPECT_TRUE(Spawn());
}

TEST_F(PrefabPoolTest, AClearSparesInstancesInUse) {
  const Ref<SceneObject> parked = Spawn();
  const Ref<SceneObject> inUse = Spawn();
  Pool::GreenRecycle(parked);
  PrefabManager::Clear();
  Sweep();
  EXPECT_FALSE(parked);
  // The template is let go even though an instance made from it is still in use. That instance can
  // still be handed back and spawned again afterwards.
  EXPECT_FALSE(PkgBundleMgr::GetAsset("brick"));

  Pool::GreenRecycle(inUse);
  EXPECT_EQ(Spawn(), inUse);
}

TEST_F(PrefabPoolTest, AnAsynchronousPoolFillsItsPlaceholdersOneAFrame) {
  auto& pool = PrefabManager::mInstance->AddPool<PrefabPool>("Async", PrefabPool::Modes{.isAsync = true});
  const PrefabItemPtr first = pool.Spawn("brick", nullptr);
  const PrefabItemPtr second = pool.Spawn("brick", nullptr);
  // An asynchronous spawn returns at once with an empty placeholder, ReSpawn. The instance appears
  // later in mGo as the placeholder's child, one instance a frame, so second is filled a frame
  // after first.
  EXPECT_EQ(first->ReSpawn->ChildCount(), 0);

  RunUntil([&first] { return static_cast<bool>(first->mGo); });
  EXPECT_EQ(first->mGo->Parent(), first->ReSpawn);
  EXPECT_FALSE(second->mGo);
  RunFrames();
  EXPECT_TRUE(second->mGo);
}

TEST_F(PrefabPoolTest, ASharingPoolKeepsAnEmptiedPlaceholderForAnyTemplate) {
  auto& pool =
      PrefabManager::mInstance->AddPool<PrefabPool>("Shared", PrefabPool::Modes{.isSharedRecycle = true});
  const PrefabItemPtr brick = pool.Spawn("brick", nullptr);
  const Ref<SceneObject> placeholder = brick->ReSpawn;
  pool.Recycle(brick);
  // The instance leaves its placeholder some time after the recycling, so the test waits for that.
  // The placeholder then loses its tie to brick, takes the name shared and serves the next
  // template, guarded.
  RunUntil([&placeholder] { return placeholder->ChildCount() == 0; });
  EXPECT_EQ(placeholder->Name(), "shared");

  EXPECT_EQ(pool.Spawn("guarded", nullptr)->mGo->Parent(), placeholder);
}

TEST_F(PrefabPoolTest, EmptyObjectsAreParkedOnceAndRenamed) {
  const Ref<SceneObject> object = GameObjectPool::Spawn("one");
  GameObjectPool::DeSpawn(object);
  // The second call must not park the object again. If it did, the spawns of two and three would
  // both receive the same object.
  GameObjectPool::DeSpawn(object);

  EXPECT_EQ(GameObjectPool::Spawn("two"), object);
  EXPECT_EQ(object->Path(), "two");
  EXPECT_NE(GameObjectPool::Spawn("three"), object);
}

}  // namespace
}  // namespace zambro::test
