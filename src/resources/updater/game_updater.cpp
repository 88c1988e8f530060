/*
 * Runs the update screen and the Lua script that drives it, from the opening of its bundle to the
 * hand-over to the game. PreloadUpdateBundle starts loading the assets; Init starts UpdaterWrap,
 * which waits for them, builds the screen and starts the first attempt. In each attempt
 * CoroutineGameUpdater alternates between a step of the script and the wait for the task in
 * asynTask, until an exit code leads to another attempt or to the game. The coroutine and the
 * button clicks share one Lua stack, whose bottom slot holds the message handler.
 */
#include "resources/updater/game_updater.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/app/game_app.h"
#include "core/app/game_app_load.h"
#include "core/app/game_global.h"
#include "core/app/scene_data.h"
#include "core/app/scene_load.h"
#include "core/logging/log.h"
#include "core/routines/coroutine_tool.h"
#include "platform/assets/object_template.h"
#include "platform/assets/text_asset.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/lua/lua_state.h"
#include "platform/lua/references.h"
#include "platform/package/asset_bundle.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_functions.h"
#include "resources/updater/download.h"
#include "resources/updater/game_app_vers.h"
#include "resources/updater/update_aux_func.h"

namespace zambro {
namespace {

// An absolute stack index. DoLoadUpdate empties the stack and pushes the handler first, so it sits
// in slot 1 for as long as nothing pops below it.
constexpr int kTraceback = 1;
constexpr int kGoOnToTheGame = 0;
constexpr int kStartOver = 1;
constexpr float kUpdateShare = 0.5f;
constexpr float kBarStep = 0.1f;
constexpr Seconds kPollInterval{0.2f};
constexpr Seconds kBarStepInterval{0.05f};
constexpr Seconds kRetryDelay{0.5f};
constexpr Seconds kFarewell{0.2f};
// Keeps 0.5 - 0.3 from counting three steps of 0.1.
constexpr double kRoundingSlack = 1e-4;

// Rounds up, so a rest shorter than a step still gets one: from 0.32 to 0.5 is 1.8 steps and gives
// 2. A target already passed gives 0.
int StepsBetween(double from, double to) {
  return std::max(0, CeilToInt((to - from) / kBarStep - kRoundingSlack));
}

bool PushGlobalFunction(lua_State* L, const char* name) {
  lua_getglobal(L, name);
  if (lua_isfunction(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

// Takes the value on top of the stack off it; none above the message handler gives nil.
LuaBase PopValue(lua_State* L) {
  if (lua_gettop(L) <= kTraceback) return nullptr;
  LuaBase value(L, -1);
  lua_pop(L, 1);
  return value;
}

int TypeOf(lua_State* L, const LuaBase& value) {
  value.Push(L);
  const int type = lua_type(L, -1);
  lua_pop(L, 1);
  return type;
}

}  // namespace

void GameUpdater::PreloadUpdateBundle() {
  // The info is kept even when no bundle opened, so a repeated call does not try again until
  // LoadUpdateAssets has taken it out.
  if (!updateBundleInfo) {
    GxWrapBundleInfo info;
    const std::string name(PkgBundleMgr::mUpdateGameBundleName);
    const std::string download = AssetBundleUri::m_dir_update() + name;
    // A download that is not whole, or not signed for the shipped key, hides nothing.
    if (files::Exists(download)) info.bundle = PkgBundleMgr::OpenDownloadedBundle(download);
    info.uri = info.bundle ? download : AssetBundleUri::streamingAssetsPath() + name;
    if (!info.bundle) info.bundle = AssetBundle::LoadFromFile(info.uri);
    if (!info.bundle) FWDebugUtil::LogError("[GameUpdater]load update bundle failed. {0}", info.uri);
    updateBundleInfo = std::move(info);
  }
  if (updateBundleInfo->bundle && !updateBundleInfo->request) {
    updateBundleInfo->request = updateBundleInfo->bundle->LoadAllAssetsAsync();
  }
}

void GameUpdater::Init() {
  ++updaterLoadCount;
  device::SetSleepTimeout(device::kNeverSleep);
  CoroutineToolX::X_StartBoostCoroutine(GameApp::mInstance, "UpdaterWrap", UpdaterWrap());
}

Routine GameUpdater::UpdaterWrap() {
  // From the second start in this process on, a game may be running and has to come down before a
  // new screen is built.
  if (updaterLoadCount > 1) {
    co_yield CoroutineTool::SafeCoroutine("GameUpdater.UnloadAll", GameAppVers::UnloadAll());
  }
  // Without a bundle there is no request, so this falls through and LoadUpdateAssets reports the
  // failure.
  while (updateBundleInfo && updateBundleInfo->request && !updateBundleInfo->request->IsDone()) {
    co_yield NextFrame{};
  }
  if (LoadUpdateAssets() && mInstance) mInstance->sendVoidOpRetryUpdate();
}

bool GameUpdater::LoadUpdateAssets() {
  // Taking the info out lets the next PreloadUpdateBundle open the bundle afresh.
  const std::optional<GxWrapBundleInfo> info = std::exchange(updateBundleInfo, std::nullopt);
  AssetPtr<ObjectTemplate> prefab;
  if (info && info->bundle) {
    prefab = AssetCast<ObjectTemplate>(info->bundle->LoadAsset("GameUpdater.prefab"));
    if (const auto script = AssetCast<TextAsset>(info->bundle->LoadAsset("updateScript"))) {
      // Replaces the script that the configuration package supplied; without this asset that one
      // stays.
      scriptFile = script->Bytes();
    }
    if (const auto extra = AssetCast<TextAsset>(info->bundle->LoadAsset("extraScriptName"))) {
      extraScript = extra->Bytes();
    }
    mBundleUpdater = info->bundle;
  }
  if (!prefab) {
    FWDebugUtil::LogError("[GameUpdateBundle]load update object failed.");
    GameApp::NoteBootFailure("the update screen game_update.bytes is missing or damaged");
    return false;
  }
  prefab->Instantiate()->SetName("GameUpdater");
  return true;
}

void GameUpdater::DialogButtonClick(const std::string& functionName) {
  if (!m_luaState) return;
  lua_State* L = m_luaState->Get();
  // The update loop may be waiting between two polls with its handler on this stack, so a click
  // must leave the stack as it found it, also when the call fails and pushes a message.
  const lua::StackGuard guard(L);
  if (!PushGlobalFunction(L, "onDialogButtonClick")) return;
  lua::PushText(L, functionName);
  lua_pcall(L, 1, 0, 0);
}

void GameUpdater::SetProgress(float fraction, std::string_view text) {
  // The script's 0 to 1 covers the first half of the bar, so 0.5 puts it at 0.25. A negative
  // fraction leaves the bar alone and changes only the text.
  if (fraction >= 0.f) ShowBar(fraction * kUpdateShare);
  if (m_PromptTitle) m_PromptTitle->SetText(text);
}

void GameUpdater::OnProgressChange() {
  if (m_ProgressText) m_ProgressText->SetText(Format("{0:0%}", BarValue()));
}

void GameUpdater::SetVersionText(std::string_view text) {
  if (m_VersionLabel) m_VersionLabel->SetText(text);
}

void GameUpdater::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("m_VersionLabel", m_VersionLabel);
  field("m_ProgressText", m_ProgressText);
  field("m_PromptTitle", m_PromptTitle);
  field("m_ProgressBar", m_ProgressBar);
  field("m_LOGO_zh", m_LOGO_zh);
  field("m_LOGO_us", m_LOGO_us);
  field("m_LOGO_jp", m_LOGO_jp);
}

void GameUpdater::OnCreate() {
  mInstance = this;
  device::SetSleepTimeout(device::kNeverSleep);
  m_luaState = std::make_shared<LuaState>();
  UpdateAuxFunc::Register(*m_luaState);
  // A template that has a percentage shows the bar's value in it.
  if (m_ProgressBar && m_ProgressText) m_ProgressBar->mOnChange.Add({this, [this] { OnProgressChange(); }});
}

void GameUpdater::OnDestroy() {
  // From here on DialogButtonClick returns at once, as it tests for the Lua state.
  OnDestroyLua();
  if (StreamCopyHelper::instance) StreamCopyHelper::instance->Dispose();
  if (mBundleUpdater) std::exchange(mBundleUpdater, nullptr)->Unload(true);
  // A newer screen may have taken the place already, and it must keep it.
  if (mInstance == this) mInstance = nullptr;
}

void GameUpdater::OnMessage(std::string_view name, const std::string& /*argument*/) {
  // These names must match those that Waiting2Retry and Waiting2Game send; another name is ignored
  // without a word.
  if (name == "sendVoidOpRetryUpdate") {
    sendVoidOpRetryUpdate();
  } else if (name == "SendVoidOpSwitch2Game") {
    SendVoidOpSwitch2Game();
  }
}

void GameUpdater::sendVoidOpRetryUpdate() {
  ShowLogo();
  SetVersionText("");
  DoLoadUpdate();
  CoroutineToolX::X_StartBoostCoroutine(this, "CoroutineGameUpdater", CoroutineGameUpdater());
}

void GameUpdater::ShowLogo() {
  const SystemLanguage language = device::Language();
  const Ref<SceneObject> shown = IsChinese(language)                    ? m_LOGO_zh
                                 : language == SystemLanguage::Japanese ? m_LOGO_jp
                                                                        : m_LOGO_us;
  for (const Ref<SceneObject>& logo : {m_LOGO_zh, m_LOGO_us, m_LOGO_jp}) {
    if (logo) logo->SetActive(logo == shown);
  }
}

// Leaves the update script's main chunk on the stack, above the message handler of every call.
void GameUpdater::DoLoadUpdate() {
  lua_State* L = m_luaState->Get();
  // An attempt reuses the Lua state of the one before: the stack is cleared, but the globals stay.
  // If nothing gets loaded below, the stack ends up empty and the coroutine finds no step to run.
  lua_settop(L, 0);
  if (scriptFile.empty()) return;
  lua::PushTraceback(L);
  // The extra script runs to its end before the main one is loaded, so the main one can use the
  // globals it sets. If it fails, the main one is not loaded at all.
  if (extraScript &&
      (!lua::LoadChunk(L, *extraScript, "updater_extra") || lua_pcall(L, 0, 0, kTraceback) != 0)) {
    lua_settop(L, 0);
    return;
  }
  if (!lua::LoadChunk(L, scriptFile, "updateScript")) lua_settop(L, 0);
}

void GameUpdater::OnDestroyLua() { m_luaState.reset(); }

float GameUpdater::BarValue() const { return m_ProgressBar ? m_ProgressBar->Value() : 0.f; }

void GameUpdater::ShowBar(float value) {
  if (m_ProgressBar) m_ProgressBar->SetValue(value);
}

// Each step is a function: the script's main chunk, then whatever onDownloadFinished returns. A number ends
// the loop as its exit code; anything else, such as the message of a step that failed, only ends it.
Routine GameUpdater::CoroutineGameUpdater() {
  co_yield NextFrame{};
  const std::shared_ptr<StreamCopyHelper> copy = StreamCopyHelper::Create();
  lua_State* L = m_luaState->Get();
  LuaBase next = PopValue(L);

  while (TypeOf(L, next) == LUA_TFUNCTION) {
    next.Push(L);
    // A step's own return values are dropped; the next step comes only from onDownloadFinished. A
    // failed step leaves its message, which is no function and no number, so the attempt ends
    // there.
    if (lua_pcall(L, 0, 0, kTraceback) != 0) {
      next = PopValue(L);
      break;
    }
    co_yield FixedStep{};
    // The task is fetched again after each wait, because the transfer puts the copy in the place
    // of the HttpTask. Holding on to the first would miss that change. A step that leaves no
    // running task goes straight on.
    for (std::shared_ptr<AsyncTask> task = asynTask->Get(); task && task->IsRunning();
         task = asynTask->Get()) {
      co_yield kPollInterval;
      // Before the body flows there are no bytes to report, so onProgress is called only while the
      // copy is current. The test comes first so that nothing is pushed otherwise.
      if (asynTask->Get() == copy && PushGlobalFunction(L, "onProgress")) {
        lua_pushinteger(L, copy->countOfFinished());
        // A failed onProgress does not end the download; its message is popped so that the stack
        // does not grow with each poll.
        if (lua_pcall(L, 1, 0, kTraceback) != 0) lua_pop(L, 1);
      }
    }
    if (!PushGlobalFunction(L, "onDownloadFinished")) {
      // Null is not a function, so the loop ends, and without an exit code.
      next = nullptr;
      continue;
    }
    // The script gets two arguments in each case: the error flag and the error text, or nil for a
    // missing text. Without a task both are nil.
    if (const std::shared_ptr<AsyncTask> task = asynTask->Get()) {
      const AsyncTask::State state = task->Read();
      lua_pushboolean(L, static_cast<int>(state.hasError));
      if (state.errstr) {
        lua::PushText(L, *state.errstr);
      } else {
        lua_pushnil(L);
      }
    } else {
      lua_pushnil(L);
      lua_pushnil(L);
    }
    // A failure gives its message in place of the result.
    lua_pcall(L, 2, 1, kTraceback);
    next = PopValue(L);
  }

  // Ends the transfer before any follow-up starts, so that no thread still writes while the next
  // attempt or the game begins.
  copy->Dispose();
  if (TypeOf(L, next) != LUA_TNUMBER) co_return;
  next.Push(L);
  // The fraction is cut off, so 1.7 counts as 1. A number that is then neither 0 nor 1 ends the
  // attempt with no follow-up, and the screen stays.
  const double code = std::trunc(lua_tonumber(L, -1));
  lua_pop(L, 1);
  if (code == kGoOnToTheGame) {
    CoroutineToolX::X_StartBoostCoroutine(this, "Waiting2Game", Waiting2Game());
  } else if (code == kStartOver) {
    CoroutineToolX::X_StartBoostCoroutine(this, "Waiting2Retry", Waiting2Retry());
  }
}

Routine GameUpdater::Waiting2Retry() {
  co_yield kRetryDelay;
  Owner().SendMessage("sendVoidOpRetryUpdate", "");
}

Routine GameUpdater::Waiting2Game() {
  const float start = BarValue();
  // From an empty bar this makes 0.5 / 0.1 = 5 steps, about a quarter of a second. Without a bar
  // the value is 0, and the same time passes.
  const int steps = StepsBetween(start, kUpdateShare);
  for (int n = 1; n <= steps; ++n) {
    co_yield kBarStepInterval;
    ShowBar(start + static_cast<float>(n) * kBarStep);
  }
  // Puts the bar on exactly 0.5, since the last step can land beside it: 0.32 plus two steps is
  // 0.52.
  ShowBar(kUpdateShare);
  co_yield NextFrame{};
  Owner().SendMessage("SendVoidOpSwitch2Game", "");
}

void GameUpdater::SendVoidOpSwitch2Game() {
  OnDestroyLua();
  // The game is already up, so nothing needs loading and only the screen has to go.
  if (GameGlobal::IsAppStarted) {
    Owner().Destroy();
    return;
  }
  ShowBar(kUpdateShare);
  CoroutineToolX::X_StartBoostCoroutine(this, "Waiting2Glue", Waiting2Glue());
  GameAppLoad::StartLoad();
}

// Loading the first scene fills the second half of the bar.
Routine GameUpdater::Waiting2Glue() {
  while (!SceneLoad::mIsLoadScene) co_yield NextFrame{};
  // The loop above must see the load begin first, or one that has not started would pass for one
  // that is done. The flag is read again only after a whole run of steps.
  while (SceneLoad::mIsLoadScene) {
    const float start = BarValue();
    const double left = std::clamp(1.0 - start - kUpdateShare * SceneLoad::progress(), 0.0, 1.0);
    const int steps = StepsBetween(0.0, left);
    for (int n = 1; n <= steps; ++n) {
      co_yield kBarStepInterval;
      ShowBar(start + static_cast<float>(n) * kBarStep);
    }
    co_yield NextFrame{};
  }
  FWDebugUtil::Log("SceneLoad {0} done : time={1}ms, rodh3 handle={2}, dep ab={3}", "PkgUnpack",
                   WrappingSub(clocks::TickCount(), SceneDataTool::mTickStart),
                   PkgFunctions::countOfFileOpened(), PkgBundleMgr::mAssetBundlesLoaded.size());
  co_yield kFarewell;
  Owner().Destroy();
}

}  // namespace zambro
