/*
 * Follows assets through the store from the first load by name to their release. Direct loads are
 * mixed with requests for the same name to check that both arrive at one shared object, that a
 * failure sticks to its name, and that a sweep spares only what is held or marked. Several tests
 * step frames by hand and look at the store's own state, such as its open bundles or its request
 * count, to catch a load halfway. The flag for a started game is global, so the test that sets it
 * clears it again.
 */
#include <gmock/gmock.h>

#include "core/app/game_global.h"
#include "platform/assets/object_template.h"
#include "platform/package/asset_bundle.h"
#include "platform/render/texture.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/value_cache.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LoadsTest = StoreTest;

TEST_F(LoadsTest, AFailedNameIsLoggedOnceAndNeverTriedAgain) {
  mBundle.Texture("Assets/Data/picture.png");
  StartStore();

  // The picture exists, but as a texture, so the conversion to RawAsset fails and the name is
  // marked as failed.
  EXPECT_FALSE(PkgBundleMgr::Load<RawAsset>("picture"));
  Await(PkgBundleMgr::LoadAsync("missing"));
  EXPECT_THAT(TakeProblems(),
              ElementsAre("CheckRawAssetText failed : convert Texture to RawAsset",
                          "Asset Error : Commit null picture", "Asset Error : Commit null missing"));

  // Even the untyped load, which did not need the conversion, is refused now, and a new request is
  // finished from the outset.
  EXPECT_FALSE(PkgBundleMgr::Load("picture"));
  EXPECT_FALSE(PkgBundleMgr::Cache("picture"));
  EXPECT_TRUE(PkgBundleMgr::LoadAsync("missing")->IsDone());
  EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(LoadsTest, TheSweepFreesOnlyWhatNothingHolds) {
  for (const char* name : {"unused", "held", "cached", "noted"}) AddTexture(name);
  StartStore();
  Sweep();
  // The four textures differ in what holds them: nothing, a counting AssetPtr, a cache mark, and
  // an entry in the value cache. Weak keeps the observing references from adding a hold of their
  // own.
  const Ref<Texture> unused = PkgBundleMgr::Load<Texture>("unused").Weak();
  const AssetPtr<Texture> held = PkgBundleMgr::Load<Texture>("held");
  const Ref<Texture> cached = PkgBundleMgr::Load<Texture>("cached").Weak();
  PkgBundleMgr::MarkCache("cached", true);
  PkgBundleMgr::GetValueCache(PkgBundleMgr::Load("noted").asset);
  // Losing its last holder does not free an asset at once. Until the sweep its name, in whatever
  // case, still leads to the same object.
  EXPECT_EQ(PkgBundleMgr::Load<Texture>("UNUSED").Weak(), unused);
  EXPECT_TRUE(unused);

  const size_t before = Object::LiveCount();
  Sweep();
  // The two that go are unused and noted: an entry in the value cache does not keep its asset
  // alive.
  EXPECT_EQ(Object::LiveCount(), before - 2);
  EXPECT_FALSE(unused);
  EXPECT_FALSE(PkgBundleMgr::GetAsset("noted"));
  EXPECT_EQ(PkgBundleMgr::GetAsset<Texture>("held"), held);
  EXPECT_TRUE(cached);

  PkgBundleMgr::MarkCache("cached", false);
  Sweep();
  EXPECT_FALSE(cached);
}

TEST_F(LoadsTest, ADestroyedAssetIsLoadedAgain) {
  AddTexture("picture");
  StartStore();
  // Unlike a failed load, destroying the asset leaves its name free to be read again, even though
  // it was marked for the cache.
  PkgBundleMgr::Cache("picture").asset->Destroy();

  EXPECT_FALSE(PkgBundleMgr::GetAsset("picture"));
  EXPECT_TRUE(PkgBundleMgr::Load<Texture>("picture"));
  EXPECT_FALSE(PkgBundleMgr::Cache("unknown"));
  EXPECT_THAT(TakeProblems(), ElementsAre("PkgBundleMgr.MarkCache failed : unknown"));
}

TEST_F(LoadsTest, EverySourceLoadsAsynchronouslyThroughOneSharedRequest) {
  AddTexture("package texture");
  AddTemplate("package bundle");
  mBundle.Texture("Assets/Data/bundle.png");
  mBuiltIn.Texture("Assets/Data/built in.png");
  StartStore();

  for (const char* name : {"package texture", "package bundle", "bundle", "built in"}) {
    const RequestPtr request = PkgBundleMgr::LoadAsync(name);
    // While the load is under way, a second call returns the same request. After it has finished,
    // a later call need only lead to the same asset.
    EXPECT_EQ(PkgBundleMgr::LoadAsync(name), request);
    EXPECT_TRUE(PkgBundleMgr::CheckAsyncRequest(name));
    Await(request);
    EXPECT_TRUE(request->asset()) << name;
    EXPECT_EQ(PkgBundleMgr::GetAsset(name).asset, request->asset());
    EXPECT_EQ(PkgBundleMgr::LoadAsync(name)->asset(), request->asset());
    EXPECT_EQ(PkgBundleMgr::RequestCount(), 0);
  }
  // Bundles opened on the way must have been closed again.
  EXPECT_THAT(PkgBundleMgr::mAssetBundlesLoaded, IsEmpty());
}

TEST_F(LoadsTest, ATextureCanLetGoOfItsPixelsAndReadThemAgainFromItsSource) {
  AddTexture("at once", 3, 2);
  AddTexture("on a thread", 3, 2);
  mBundle.Texture("Assets/Data/bundled.png", 3, 2);
  StartStore();
  const RequestPtr request = PkgBundleMgr::LoadAsync("on a thread");
  Await(request);

  for (const AssetPtr<Texture>& texture :
       {PkgBundleMgr::Load<Texture>("at once"), AssetCast<Texture>(request->asset()),
        PkgBundleMgr::Load<Texture>("bundled")}) {
    ASSERT_TRUE(texture);
    // The pixels handed out here serve as the reference for what GetImage has to bring back from
    // the source.
    const std::optional<Image> pixels = texture->LetGoOfPixels();
    ASSERT_TRUE(pixels) << texture->Name();
    EXPECT_EQ(pixels->Width(), 3);
    EXPECT_EQ(texture->GetImage().Bytes(), pixels->Bytes()) << texture->Name();
  }
}

TEST_F(LoadsTest, ARequestThatNobodyWaitsForStillCommitsAndTheSweepWaitsForIt) {
  AddTemplate("toast");
  StartStore();
  PkgBundleMgr::LoadAsync("toast");
  PkgBundleMgr::UnloadUnusedAssets();

  // Stops as soon as mUnloadUnusedAssets is set. By then toast must have been committed, although
  // its request was thrown away.
  RunUntil([] { return PkgBundleMgr::mUnloadUnusedAssets; });
  EXPECT_TRUE(PkgBundleMgr::GetAsset("toast"));
}

TEST_F(LoadsTest, ASynchronousLoadOvertakesARequest) {
  AddTexture("picture");
  AddTemplate("toast");
  StartStore();
  const RequestPtr toast = PkgBundleMgr::LoadAsync("toast");
  // Frames run until toast has its bundle open, so the direct load below meets it midway, while
  // picture has only just been requested.
  RunUntil([] { return !PkgBundleMgr::mAssetBundlesLoaded.empty(); });
  const RequestPtr picture = PkgBundleMgr::LoadAsync("picture");

  const AssetPtr<Asset> earlyPicture = PkgBundleMgr::Load("picture").asset;
  const AssetPtr<Asset> earlyToast = PkgBundleMgr::Load("toast").asset;
  Await(picture);
  Await(toast);
  EXPECT_TRUE(earlyPicture && earlyToast);
  // A request that ends late has to deliver the object already given out; a second copy would
  // leave two assets under one name.
  EXPECT_EQ(picture->asset(), earlyPicture);
  EXPECT_EQ(toast->asset(), earlyToast);
  EXPECT_THAT(TakeProblems(), ElementsAre("LoadPackage, Use async request result, toast"));
}

TEST_F(LoadsTest, ANameThatFailsWhileARequestIsUnderWayStaysFailed) {
  mBundle.Description("Assets/Data/ui/toast.json", "{}");
  StartStore();
  const RequestPtr missing = PkgBundleMgr::LoadAsync("missing");
  const RequestPtr toast = PkgBundleMgr::LoadAsync("ui/toast");
  EXPECT_FALSE(PkgBundleMgr::Load("missing"));
  EXPECT_FALSE(PkgBundleMgr::Load<RawAsset>("ui/toast"));
  // One line for missing and two for ui/toast, which fails at the conversion and then at the
  // commit, as the picture does in the first test.
  EXPECT_THAT(TakeProblems(), ::testing::SizeIs(3));

  Await(missing);
  Await(toast);
  // The description itself is good, but the request that ends after the failure must not bring the
  // name back.
  EXPECT_FALSE(PkgBundleMgr::Load("ui/toast"));
  EXPECT_THAT(TakeProblems(), ::testing::IsEmpty());
}

TEST_F(LoadsTest, TextsArriveAsCarriersAndADisposedOneIsReadAgain) {
  AddRaw("mb/raw", "a\tb");
  mBundle.Text("Assets/Data/mb/bundled.txt", "a\tb");
  StartStore();

  for (const char* name : {"mb/raw", "mb/bundled"}) {
    const RequestPtr first = PkgBundleMgr::LoadAsync(name);
    const RequestPtr second = PkgBundleMgr::LoadAsync(name);
    Await(first);
    EXPECT_FALSE(first->asset());
    const std::shared_ptr<RawAsset> carrier = first->data().raw;
    EXPECT_EQ(carrier->CharView(), u"a\tb");
    // Overwrites the tab before the carrier is disposed. If its buffer were used again, the reads
    // below would show a zero in the middle instead of the tab.
    const_cast<uint8_t*>(carrier->bytep())[1] = 0;
    carrier->Dispose();

    EXPECT_FALSE(PkgBundleMgr::GetAsset(name));
    EXPECT_EQ(second->data().raw->ByteView(), "a\tb");
    EXPECT_EQ(PkgBundleMgr::Load<RawAsset>(name)->ByteView(), "a\tb");
  }
  EXPECT_EQ(PkgBundleMgr::Load<RawAsset>("mb/raw")->name(), "raw");
}

TEST_F(LoadsTest, BoostingARequestUnderWayClosesItsBundle) {
  AddTemplate("toast");
  StartStore();
  const int openBefore = AssetBundle::OpenCount();
  const RequestPtr request = PkgBundleMgr::LoadAsync("toast");
  RunUntil([] { return !PkgBundleMgr::mAssetBundlesLoaded.empty(); });

  // The bundle is open by now. The boost finishes that same request on the spot and has to close
  // the bundle, or the open count would stay above its starting value.
  EXPECT_EQ(PkgBundleMgr::LoadAsyncBoost("toast"), request);
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->data().As<ObjectTemplate>());
  EXPECT_THAT(PkgBundleMgr::mAssetBundlesLoaded, IsEmpty());
  EXPECT_EQ(AssetBundle::OpenCount(), openBefore);
  // Gives anything left over from the interrupted load its turn before the test ends.
  RunFrames(2);
}

TEST_F(LoadsTest, AForcedPumpLoadsTenAFrameOnceTheGameHasStarted) {
  for (int i = 0; i < 12; ++i) AddTemplate(std::to_string(i));
  StartStore();
  RunFrames(2);
  GameGlobal::IsAppStarted = true;
  PkgBundleMgr::mForceSync = true;
  for (int i = 0; i < 12; ++i) PkgBundleMgr::LoadAsync(std::to_string(i));

  RunFrames();
  // The counter takes in all twelve requests, but only ten are loaded in this frame, so 12 - 10 =
  // 2 remain.
  EXPECT_EQ(PkgBundleMgr::mForceSyncCount, 12);
  EXPECT_EQ(PkgBundleMgr::RequestCount(), 2);
  GameGlobal::IsAppStarted = false;
}

TEST_F(LoadsTest, AValueIsKeptUntilItHasGoneUnusedForLong) {
  StartStore();
  const AssetPtr<Asset> used = PkgBundleMgr::LoadTexture("used", TextureBlob(1, 1));
  const AssetPtr<Asset> unused = PkgBundleMgr::LoadTexture("unused", TextureBlob(1, 1));
  PkgBundleMgr::GetValueCache(used).data = 1;
  PkgBundleMgr::GetValueCache(unused).data = 2;

  RunFrames(4999);
  // This lookup counts as a use. At the end 4999 + 302 = 5301 frames have passed for the unused
  // value but only 302 for the used one. Both assets are held throughout, so age alone decides,
  // and the last lookup finds an entry without data.
  EXPECT_EQ(PkgBundleMgr::GetValueCache(used).name, "used");
  RunFrames(302);
  EXPECT_TRUE(PkgBundleMgr::GetValueCache(used).data.has_value());
  EXPECT_FALSE(PkgBundleMgr::GetValueCache(unused).data.has_value());
}

}  // namespace
}  // namespace zambro::test
