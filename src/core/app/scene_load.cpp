/*
 * Loads one scene at a time as a routine hosted by GameApp, with the frame rate uncapped and the
 * bundle worker switched on meanwhile. mLoadInfo identifies the current load: the routine compares
 * it with its own copy after waiting, to notice that another load has replaced it. EndLoad puts
 * the switched settings back, and is reached both from Load, when a new load takes over, and from
 * the routine's scope guard.
 */
#include "core/app/scene_load.h"

#include <algorithm>
#include <utility>

#include "core/app/game_app.h"
#include "core/app/scene_load_info.h"
#include "core/routines/coroutine_tool.h"
#include "platform/base/scope_exit.h"
#include "platform/device/clock.h"
#include "platform/device/system.h"
#include "platform/main_loop.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"
#include "scripting/host/script_host.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr int kUnlimitedFrameRate = -1;

// Loads go on being synchronous for as long as more than a few are asked for in each round of frames.
constexpr int kSyncRoundFrames = 5;
constexpr int32_t kSyncRoundLoads = 5;
constexpr int32_t kSyncLimitMilliseconds = 5000;

}  // namespace

void SceneLoad::Load(const std::string& id, bool blackFill) {
  // Copied first because EndLoad clears mCoroutine. EndLoad comes before Stop, so the old
  // routine's guard finds mLoadInfo changed and does not undo the settings again.
  const RoutineHandle running = mCoroutine;
  EndLoad();
  running.Stop();
  // Replaces the progress that EndLoad just saved from the old load, so a new load starts from 0.
  m_fLastProgress = 0.f;

  SceneDataTool::mScenePath = "ScenesList/" + id;
  SceneDataTool::mNameId = id;
  // By now the previous load has ended and the path and name are those of the new scene, even if
  // its index cannot be read.
  if (!SceneDataTool::LoadCFG(SceneDataTool::mScenePath + "/index")) return;

  mLoadInfo = std::make_shared<SceneLoadInfo>();
  mCoroutine = CoroutineToolX::X_StartBoostCoroutine(GameApp::mInstance, "SceneLoadWrap",
                                                     LoadSafeWrap(mLoadInfo, blackFill));
}

Routine SceneLoad::LoadSafeWrap(std::shared_ptr<SceneLoadInfo> info, bool blackFill) {
  // However this load ends; unless another has taken over, which has then done it already.
  const ScopeExit restore([&info] {
    if (mLoadInfo == info) EndLoad();
  });

  mIsLoadScene = true;
  SceneDataTool::mTickStart = clocks::TickCount();
  main_loop::SetTargetFrameRate(kUnlimitedFrameRate);
  device::SetLoadingPriority(LoadingPriority::High);
  PkgBundleWorker::EnableWork2(true);
  co_yield CoroutineTool::SafeCoroutine("SceneLoadInfo", info->Load(blackFill));
  // Another load may have started during the wait; the settings are then its own and must not be
  // touched.
  if (mLoadInfo != info) co_return;

  PkgBundleWorker::EnableWork2(false);
  info->Clear();
  // A full collection before the unloading lets go of assets that only dead script objects still
  // held.
  LuaToAddonMgr::Collect(LUA_GCCOLLECT);
  PkgBundleMgr::UnloadUnusedAssets();
  co_yield CoroutineTool::WaitForUnloadUnusedAssets();

  PkgBundleMgr::ValidateAssetInfos();
  // Cleared before the event, so that its handlers no longer see a load in progress.
  mIsLoadScene = false;
  M5UI2DParent::CallOnEvent("SCENE_LOAD_FINISHED", {SceneDataTool::mNameId});
  // A handler may have started another load, hence the second comparison.
  if (mLoadInfo == info && mForceSync) co_yield LoadAtOnceForAWhile();
}

Routine SceneLoad::LoadAtOnceForAWhile() {
  const int32_t start = GameApp::GetTickCount();
  PkgBundleMgr::mForceSync = true;
  do {
    // Counted afresh in each round of five frames. Six loads in a round lead to another round if
    // under 5000 ms have passed; five end it. EndLoad then switches the synchronous mode off.
    PkgBundleMgr::mForceSyncCount = 0;
    for (int frame = 0; frame < kSyncRoundFrames; ++frame) co_yield EndOfFrame{};
  } while (PkgBundleMgr::mForceSyncCount > kSyncRoundLoads &&
           WrappingSub(GameApp::GetTickCount(), start) < kSyncLimitMilliseconds);
}

// Undoes all that a load has switched, whether or not it got to its end.
void SceneLoad::EndLoad() {
  // Done before the early return, so the synchronous mode goes off even when no load is current.
  PkgBundleMgr::mForceSync = false;
  if (!mLoadInfo) return;
  // Saved before Clear, so that progress() still has a value to give once the load is gone.
  m_fLastProgress = mLoadInfo->Progress();
  std::exchange(mLoadInfo, nullptr)->Clear();
  mCoroutine = {};
  mIsLoadScene = false;
  PkgBundleWorker::EnableWork2(false);
  main_loop::SetTargetFrameRate(GameApp::mSaveFPS);
}

float SceneLoad::progress() { return mLoadInfo ? mLoadInfo->Progress() : m_fLastProgress; }

// Covers both a running load and an unloading pass that is still pending.
bool SceneLoad::GetIsAssetUnsafe() { return mIsLoadScene || PkgBundleMgr::mPostUnloadUnusedAssets; }

void SceneLoad::Preload(const std::string& name) {
  if (std::ranges::find(mPreLoadAssetsList, name) == mPreLoadAssetsList.end())
    mPreLoadAssetsList.push_back(name);
}

AssetPtr<Asset> SceneLoad::LoadAsset(std::string_view name) { return PkgBundleMgr::Load(name).asset; }

Routine SceneLoad::UnloadRoutine() {
  EndCurrentScene();
  co_yield EndOfFrame{};
}

void SceneLoad::EndCurrentScene() {
  // mScene0 is emptied before the objects are destroyed, so code that runs during the destruction
  // sees no current scene, and a repeated call does nothing.
  if (std::optional<Scene1> scene = std::exchange(mScene0, std::nullopt)) scene->EndScene();
}

}  // namespace zambro
