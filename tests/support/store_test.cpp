/*
 * Sets up a package store over a temporary folder and runs frames until its work is done. Content
 * must be added before the store starts, because `WriteContent` writes what the builders hold at
 * that moment. `Await` and `Sweep` both wait through `RunUntil`, which gives up after a minute of
 * real time. Problems still in the log at the end fail the test.
 */
#include "support/store_test.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/clock.h"
#include "platform/device/folders.h"
#include "platform/device/pending_work.h"
#include "platform/engine.h"
#include "resources/components.h"
#include "resources/pools/asset_pool_manager.h"
#include "resources/pools/game_object_pool.h"
#include "resources/pools/prefab_manager.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"

namespace zambro::test {

StoreTest::StoreTest() {
  folders::SetContent(mContentDir.Path());
  RegisterResourceComponents();
}

// The scene goes while the folders and the log are still there.
StoreTest::~StoreTest() {
  engine::Shutdown();
  PkgBundleMgr::Teardown();
  // The folder itself is a member and is removed after this body, so the global path is cleared
  // first.
  folders::SetContent("");
  EXPECT_THAT(TakeProblems(), ::testing::IsEmpty());
}

void StoreTest::WriteContent() {
  mPackage.Write(mContentDir / "main.rodh3");
  mBundle.Write(mContentDir / "main.bytes");
  WriteShippedContent(mContentDir.Path(), "main.bytes", "main.rodh3", mBuiltIn);
}

void StoreTest::StartStore() {
  WriteContent();
  PkgBundleMgr::Init();
  PkgBundleWorker::Init();
}

void StoreTest::StartStoreAndPools() {
  StartStore();
  GameObjectPool::Init();
  AssetPoolManager::Init();
  PrefabManager::Init();
}

// The condition is tested before each pass, so one that already holds runs no frame. On a timeout
// the assertion records a failure and returns from this function only; the caller carries on.
void StoreTest::RunUntil(const std::function<bool()>& condition) {
  constexpr int64_t kPatienceMilliseconds = 60'000;
  const int64_t start = clocks::RealMilliseconds();
  while (!condition()) {
    ASSERT_LT(clocks::RealMilliseconds() - start, kPatienceMilliseconds) << "the condition never came true";
    if (PendingWork::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames();
  }
}

void StoreTest::Await(const RequestPtr& request) {
  RunUntil([&request] { return request->IsDone(); });
}

void StoreTest::Sweep() {
  PkgBundleMgr::UnloadUnusedAssets();
  // Frames must run for the sweep to happen, and the flag falls back to false when it is over.
  RunUntil([] { return !PkgBundleMgr::mPostUnloadUnusedAssets; });
}

}  // namespace zambro::test
