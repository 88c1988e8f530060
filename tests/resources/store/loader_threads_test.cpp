/*
 * Drives the background worker that reads files for the store and hands the results back to the
 * main thread. The fixture fills a package with numbered files whose content tells them apart and
 * starts the store, so a test only has to issue requests and run frames until they are committed.
 * Covered are overlapping reads, the pace of commits, stops with work in flight, the engine's end
 * and exceptions on either side.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/app/game_global.h"
#include "platform/device/pending_work.h"
#include "platform/engine.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "resources/store/data_request.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"
#include "resources/store/pkg_functions.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// With 45 files the fill characters run from A to 'A' + 44, which is m, so no two raw files share
// one.
constexpr int kFileCount = 45;

class LoaderThreadTest : public StoreTest {
 protected:
  LoaderThreadTest() {
    for (int i = 0; i < kFileCount; ++i) {
      AddRaw(Format("raw/{0}", i), std::string(1000, static_cast<char>('A' + i)));
      AddTexture(Format("png/{0}", i), i + 1, 16);
    }
    StartStore();
  }

  // A count above kFileCount would ask for names the package does not hold. The returned pointers
  // may be dropped; the requests are committed all the same.
  static std::vector<RequestPtr> RequestAll(std::string_view folder, int count = kFileCount) {
    std::vector<RequestPtr> requests;
    for (int i = 0; i < count; ++i) requests.push_back(PkgBundleMgr::LoadAsync(Format("{0}/{1}", folder, i)));
    return requests;
  }
};

TEST_F(LoaderThreadTest, BothThreadsAndTheMainOneReadSideBySide) {
  PkgBundleWorker::EnableWork2(true);
  const std::vector<RequestPtr> textures = RequestAll("png");
  const std::vector<RequestPtr> files = RequestAll("raw");
  PkgBundleWorker::Flush(5);
  EXPECT_EQ(PkgBundleMgr::LoadText("raw/1"), std::string(1000, 'B'));
  RunUntil([] { return PkgBundleMgr::RequestCount() == 0; });

  for (size_t i = 0; i < kFileCount; ++i) {
    EXPECT_EQ(textures[i]->data().As<Texture>()->Width(), i + 1);
    EXPECT_EQ(files[i]->data().raw->ByteView(), std::string(1000, static_cast<char>('A' + i)));
  }
  EXPECT_FALSE(PendingWork::Any());
}

TEST_F(LoaderThreadTest, ARunningGameCommitsTwoReadsAFrame) {
  GameGlobal::IsAppStarted = true;
  RequestAll("raw", 7);
  PkgBundleWorker::Flush(7);
  // All seven were flushed, yet only two are committed: 7 - 2 = 5.
  EXPECT_EQ(PkgBundleMgr::RequestCount(), 5);

  int32_t before = PkgBundleMgr::RequestCount();
  RunUntil([&before] {
    const int32_t left = PkgBundleMgr::RequestCount();
    // The exchange stores the new count and returns the old one, so a step from 5 to 3 gives 5 - 3
    // = 2, the most allowed.
    EXPECT_LE(std::exchange(before, left) - left, 2);
    return left == 0;
  });
  GameGlobal::IsAppStarted = false;
}

TEST_F(LoaderThreadTest, StartAndStopManyTimesWithReadsInFlight) {
  // The divisors 2, 7, 3 and 5 share no factor, so each combination of second thread, request
  // count, early flush and way of stopping comes up within 2 x 7 x 3 x 5 = 210 rounds.
  for (int round = 0; round < 400; ++round) {
    PkgBundleWorker::EnableWork2(round % 2 == 0);
    const std::vector<RequestPtr> requests = RequestAll("raw", round % 7);
    if (round % 3 == 0) PkgBundleWorker::Flush(1);
    if (round % 5 == 0) {
      PkgBundleWorker::mInstance->Owner().Destroy();
      RunFrames();
      PkgBundleWorker::Init();
    } else {
      PkgBundleWorker::Reset();
    }
    // A stop has to end even requests whose file was not read yet, or their callers would wait
    // forever. Whether they carry data is left open.
    for (const RequestPtr& request : requests) ASSERT_TRUE(request->IsDone());
    ASSERT_FALSE(PendingWork::Any());
  }
  const RequestPtr last = PkgBundleMgr::LoadAsync("raw/0");
  Await(last);
  EXPECT_TRUE(last->data());
}

TEST_F(LoaderThreadTest, TheEnginesEndClosesEverything) {
  const size_t before = Object::LiveCount();
  // Kept weakly, so the test itself does not hold the texture across the shutdown.
  const Ref<Asset> cached = PkgBundleMgr::Cache("png/0").asset.Weak();
  const std::vector<RequestPtr> requests = RequestAll("raw");
  engine::Shutdown();

  EXPECT_FALSE(cached);
  EXPECT_LT(Object::LiveCount(), before);
  EXPECT_EQ(PkgFunctions::countOfFileOpened(), 0);
  EXPECT_TRUE(requests.back()->IsDone());
}

// Goes to the worker directly instead of through LoadAsync, and throws from one of its two steps.
// The worker is given a reference to the object, so a test must wait for IsDone before the object
// leaves its scope.
class ThrowingRequest final : public DataRequest {
 public:
  ThrowingRequest(std::string_view name, bool throwsOnThread) : mThrowsOnThread(throwsOnThread) {
    mAssetInfo = &PkgBundleMgr::GetAssetInfo(name);
    AddRef();  // It must never reach a pool.
    // Posted last, since a reading thread may call OnWork at once and has to find the fields set.
    PkgBundleWorker::mInstance->PostDataRequest(*this);
  }

  void OnWork() override {
    if (mThrowsOnThread) throw std::runtime_error("no reading");
    DataRequest::OnWork();
  }
  LoadedObject OnMain() override {
    if (!mThrowsOnThread) throw std::runtime_error("no making");
    return DataRequest::OnMain();
  }

 private:
  bool mThrowsOnThread;
};

TEST_F(LoaderThreadTest, AnExceptionOnEitherSideEndsTheRequestAsFailed) {
  ThrowingRequest reading("raw/0", true);
  ThrowingRequest making("raw/1", false);
  RunUntil([&] { return reading.IsDone() && making.IsDone(); });

  for (ThrowingRequest* request : {&reading, &making}) {
    EXPECT_FALSE(request->data());
    EXPECT_TRUE(request->mAssetInfo->Has(AssetState::Fail));
  }
  // A failure on the reading thread lands among the engine's problems, one on the main thread
  // among the store's.
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("no reading")));
  EXPECT_THAT(TakeProblems(), Contains(HasSubstr("no making")));
}

}  // namespace
}  // namespace zambro::test
