/*
 * Applies engine-wide settings when the component is created, then on the first frame either does
 * nothing, boots through GameAppLoad, or hands over to the updater, as m_GamePlay says. Later
 * frames turn the quit keys into an interface event, and fixed steps run the interface's gc at
 * intervals once the game has started. The first boot failure is kept in the instance, where the
 * boot stages record it through the static NoteBootFailure.
 */
#include "core/app/game_app.h"

#include <utility>

#include "core/app/game_app_load.h"
#include "core/app/game_global.h"
#include "core/app/scene_load.h"
#include "core/logging/log.h"
#include "core/profiling/low_memory_manager.h"
#include "platform/device/clock.h"
#include "platform/device/random.h"
#include "platform/device/system.h"
#include "platform/input/input.h"
#include "platform/main_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "platform/tween/tween.h"
#include "resources/updater/game_app_vers.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/gm_link/tcp_client.h"
#include "services/http/http_queue.h"
#include "services/native/plugin_bridge.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr uint32_t kStepsPerFrameSweep = 30;
constexpr int kTweenCapacity = 800;
constexpr int kSequenceCapacity = 200;

}  // namespace

// FPS has a constant initializer, so it already holds 60 when this copy is made. A later change to
// FPS does not reach this copy.
int32_t GameApp::mSaveFPS = GameGlobal::FPS;

int32_t GameApp::GetTickCount() { return clocks::TickCountSinceStart(); }

Ref<SceneObject> GameApp::GetGameObject() { return mInstance ? &mInstance->Owner() : nullptr; }

void GameApp::PreQualityDoInit() {
  main_loop::SetVerticalSync(true);
  main_loop::SetTargetFrameRate(GameGlobal::FPS);
  device::SetRunInBackground(true);
  device::SetSleepTimeout(device::kNeverSleep);
}

void GameApp::PreIAPDoInit() {
  iap::Init();
  GoogleGDPRMgr::Init();
  GoogleFirebaseMgr::Init();
  GoogleAdMobMgr::Init();
}

std::optional<std::string> GameApp::BootFailure() {
  // A reason is held back while the boot runs, a scene loads or a scene exists, because something
  // may still appear on the screen.
  if (!mInstance || GameAppLoad::mInstance || SceneLoad::mIsLoadScene || SceneLoad::mScene0)
    return std::nullopt;
  return mInstance->mBootFailure;
}

void GameApp::NoteBootFailure(std::string reason) {
  // The first reason wins, since later failures are often just its consequences. Without an
  // instance the reason is dropped.
  if (mInstance && !mInstance->mBootFailure) mInstance->mBootFailure = std::move(reason);
}

void GameApp::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("m_GamePlay", m_GamePlay);
}

void GameApp::OnCreate() {
  mInstance = this;
  rng::SetSeed(clocks::Seed());
  main_loop::SetTargetFrameRate(GameGlobal::FPS);
  device::SetLoadingPriority(LoadingPriority::High);
  tween::SetCapacity(kTweenCapacity, kSequenceCapacity);
  LowMemoryManager::Load(Owner());
  GM_TOOL::TcpClient::Load(Owner());
  FWDebugUtil::Log("GameApp Awake");
  HTTPWrapMgr::Create();
  if (m_GamePlay == GameChoose::Updater) GameAppVers::PreloadUpdateBundle();
}

void GameApp::OnFirstFrame() {
  if (m_GamePlay == GameChoose::Updater) {
    GameAppVers::StartUpdate();
    return;
  }
  if (m_GamePlay != GameChoose::Develop) return;
  if (GameAppVers::LoadConfig()) {
    GameAppLoad::StartLoad();
  } else {
    NoteBootFailure("the configuration package vers-config.rodh3 is missing or damaged");
  }
}

void GameApp::OnFrame() {
  if (input::KeyWentDown(Key::Home) || input::KeyWentDown(Key::Escape) || input::KeyWentDown(Key::Menu)) {
    M5UI2DParent::CallOnEvent("ZAMBRO_GAMEQUIT");
  }
}

void GameApp::OnFixedStep() {
  // The counter stands still until the game has started, because the first test cuts the second
  // short. After that the 30th step raises it from 29 to 30, passes the test and starts the count
  // again from 0.
  if (!GameGlobal::IsAppStarted || ++gFixedTickCnt < kStepsPerFrameSweep) return;
  gFixedTickCnt = 0;
  M5UI2DParent::gc();
}

void GameApp::OnQuit() {
  // Set before the queue is destroyed, so that a later OnDestroy sees the flag and does not
  // destroy it a second time.
  GameGlobal::IsAppExit = true;
  HTTPWrapMgr::Destroy();
}

void GameApp::OnDestroy() {
  if (!GameGlobal::IsAppExit) HTTPWrapMgr::Destroy();
}

}  // namespace zambro
