/*
 * Boots the game as a routine hosted by GameApp: basic services, script host and script start each
 * get a frame of their own, then the scripts' ticker is called once a frame until it reports the
 * end. Scripts use the same object to post asset requests and to ask how many have arrived.
 * mInstance marks the boot as running, and a boot that ends early records a failure with GameApp.
 * The routine holds its own shared pointer, so the object outlives the reset of mInstance.
 */
#include "core/app/game_app_load.h"

#include <utility>

#include "core/app/game_app.h"
#include "core/app/game_global.h"
#include "core/app/game_resident.h"
#include "core/logging/log.h"
#include "core/routines/coroutine_tool.h"
#include "platform/base/scope_exit.h"
#include "resources/pools/asset_pool_manager.h"
#include "resources/pools/game_object_pool.h"
#include "resources/pools/prefab_manager.h"
#include "resources/pools/sprite_pool.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"
#include "scripting/host/script_host.h"
#include "services/audio/audio_manager.h"
#include "services/native/social.h"
#include "tables/localization/localization.h"
#include "tables/table_loader.h"
#include "ui/input/touch_input_provider.h"

namespace zambro {

struct GameAppLoad::RequestInfo {
  RequestPtr request;
  AssetPtr<Asset> assetGo;
};

GameAppLoad::GameAppLoad() = default;
// Defined here because the vector of RequestInfo can be destroyed only where that struct is
// complete.
GameAppLoad::~GameAppLoad() = default;

void GameAppLoad::StartLoad() {
  mInstance = std::make_shared<GameAppLoad>();
  CoroutineToolX::X_StartBoostCoroutine(GameApp::mInstance, "GameAppLoad", LoadRoutine(mInstance));
}

Routine GameAppLoad::LoadRoutine(std::shared_ptr<GameAppLoad> boot) {
  const ScopeExit whenCutShort([&boot] {
    // On a normal end mInstance has already been reset and differs from boot, so no failure is
    // noted. They are still equal only when the routine was stopped or left by an exception.
    if (mInstance != boot) return;
    mInstance.reset();
    GameApp::NoteBootFailure("the boot was ended by an error");
  });

  boot->mInitTick = GameApp::GetTickCount();
  co_yield NextFrame{};
  InitBasics();
  co_yield NextFrame{};
  InitScripts();
  co_yield NextFrame{};
  StartScripts();
  co_yield NextFrame{};

  PkgBundleWorker::EnableWork2(true);
  while (!boot->RunTicker()) co_yield NextFrame{};

  mInstance.reset();
  GameGlobal::IsAppStarted = true;
  FWDebugUtil::Log("GameAppLoad: total time : {0}ms", boot->ElapsedMilliseconds());
}

void GameAppLoad::InitBasics() {
  GameApp::PreIAPDoInit();
  GameApp::PreQualityDoInit();
  PkgBundleMgr::Init();
  PkgBundleWorker::Init();
  FWDebugUtil::Log("[GameAppLoad] basic init done");
}

void GameAppLoad::InitScripts() {
  LuaToAddonMgr::Init();
  MBLocalization::Init(GameApp::GetGameObject());
  MBLoadAux::Init(GameApp::mInstance);
}

void GameAppLoad::StartScripts() {
  // A failure here does not stop the routine. If no ticker was set, RunTicker returns true at once
  // and the boot ends, after which BootFailure can report the reason.
  if (!LuaToAddonMgr::CallCheck("appload", "Load") || !LuaToAddonMgr::CallFunction(0, 0)) {
    GameApp::NoteBootFailure("the script module appload could not be run");
  }
}

// True when the boot is over.
bool GameAppLoad::RunTicker() const {
  // Scripts that set no ticker have nothing more to load.
  if (!mTicker) return true;
  lua_State* L = LuaToAddonMgr::m_L;
  const auto guard = LuaToAddonMgr::MakeGuard();
  lua::PushTraceback(L);
  mTicker.Push(L);
  // The traceback function lies just below the ticker, hence -2 as the message handler. A failing
  // ticker ends the boot instead of being called again in each frame.
  if (lua_pcall(L, 0, LUA_MULTRET, -2) != 0) {
    FWDebugUtil::LogError("[GameAppLoad] error {0}", lua::ErrorText(L));
    GameApp::NoteBootFailure("the scripts failed while they were loading");
    return true;
  }
  // Without any result this tests the traceback function, so a ticker that returns nothing is done.
  return lua_toboolean(L, -1) != 0;
}

// Wrapping subtraction stays right when the counter overflows: from 2147483600 to -2147483600
// gives 96 ms.
int32_t GameAppLoad::ElapsedMilliseconds() const { return WrappingSub(GameApp::GetTickCount(), mInitTick); }

int32_t GameAppLoad::PostRequest(const std::string& name) {
  // A request that could not be started is not added, so the returned total does not grow and a
  // wait for that total is not held up by it.
  if (RequestPtr request = PkgBundleMgr::LoadAsync(name)) {
    mRequestsList.push_back({std::move(request), nullptr});
  } else {
    FWDebugUtil::LogError("[GameAppLoad] PostRequest, failed LoadAsync, {0}", name);
  }
  return static_cast<int32_t>(mRequestsList.size());
}

bool GameAppLoad::WaitRequest(int32_t waitCount) {
  // The index persists between calls, so finished requests are not visited again. With three
  // posted and only the first and third done, it stops at 1: a wait for 1 succeeds, a wait for 3
  // does not.
  for (; mRequestIndex < std::ssize(mRequestsList); ++mRequestIndex) {
    RequestInfo& info = mRequestsList[mRequestIndex];
    if (!info.request->IsDone()) break;
    info.assetGo = info.request->asset();
    // The asset pointer was taken first, so the request can go while the entry keeps hold of the
    // asset.
    info.request.Release();
  }
  return mRequestIndex >= waitCount;
}

// Needs PkgBundleMgr to be initialized, because the resident fonts come from it; InitBasics does
// that before any script is started.
bool GameAppLoad::GameObjectPool_LoadData() {
  GameResident::LoadToGame();
  GameObjectPool::Init();
  TouchInputProvider::Init();
  AudioSourceMgr::Init();
  AssetPoolManager::Init();
  AssetPoolSprite::CreateInstance();
  PrefabManager::Init();
  Social::Start();
  return true;
}

}  // namespace zambro
