// The update screen. Behind it the update script runs in a script state of its own and decides what to
// check, fetch, patch and store; the screen shows its progress, then hands over to the boot and stays up
// until the first scene has loaded. Main thread only, but for the tasks that downloads finish.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/system.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "resources/updater/async_task.h"

namespace zambro {

class AssetBundle;
class AssetBundleRequest;
class Label;
class LuaState;
class ProgressBar;

class GameUpdater final : public Component {
  ZAMBRO_TYPE(GameUpdater, Component)

 public:
  // The update bundle while its assets load in the background.
  struct GxWrapBundleInfo {
    std::string uri;
    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<AssetBundleRequest> request;
  };

  // Where the script learns whether the device is online. Tests put their own answer here.
  struct NetworkProxy {
    static inline std::function<Reachability()> getNetworkType = device::NetworkReachability;
    static Reachability NetworkType() { return getNetworkType(); }
  };

  static inline std::string scriptFile;
  static inline std::optional<std::string> extraScript;
  static inline std::optional<GxWrapBundleInfo> updateBundleInfo;
  static inline std::shared_ptr<AssetBundle> mBundleUpdater;
  static inline int32_t updaterLoadCount = 0;
  static inline Ref<GameUpdater> mInstance;
  // Shared, so that the header needs no more than the name of its class.
  static inline std::shared_ptr<LuaState> m_luaState;

  // Opens the update bundle, a signed download before the shipped one, and starts loading all of it.
  static void PreloadUpdateBundle();
  // Shows the screen and starts the update, once the bundle has loaded.
  static void Init();
  // A button of the screen was clicked: tells the script's onDialogButtonClick, if it has one.
  static void DialogButtonClick(const std::string& functionName);

  // The update fills the first half of the bar, and loading the first scene the second. A negative fraction
  // changes only the title.
  void SetProgress(float fraction, std::string_view text);
  void OnProgressChange();
  void SetVersionText(std::string_view text);

  // What the update loop waits on.
  std::shared_ptr<CurrentTask> asynTask = std::make_shared<CurrentTask>();

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnMessage(std::string_view name, const std::string& argument) override;

  static Routine UpdaterWrap();
  static bool LoadUpdateAssets();

  void sendVoidOpRetryUpdate();
  void SendVoidOpSwitch2Game();
  void ShowLogo();
  void DoLoadUpdate();
  void OnDestroyLua();
  float BarValue() const;
  void ShowBar(float value);

  Routine CoroutineGameUpdater();
  Routine Waiting2Retry();
  Routine Waiting2Game();
  Routine Waiting2Glue();

  Ref<Label> m_VersionLabel;
  Ref<Label> m_ProgressText;
  Ref<Label> m_PromptTitle;
  Ref<ProgressBar> m_ProgressBar;
  Ref<SceneObject> m_LOGO_zh;
  Ref<SceneObject> m_LOGO_us;
  Ref<SceneObject> m_LOGO_jp;
};

}  // namespace zambro
