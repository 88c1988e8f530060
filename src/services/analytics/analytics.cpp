/*
 * Starts the analytics client and passes the game's events to it. On the first frame the client
 * checks its dependencies; OnChecked then sets up the user and session and marks the manager
 * ready, and until then CheckReady turns events away. Some events also go to the activity.
 */
#include "services/analytics/analytics.h"

#include <utility>

#include "core/logging/log.h"
#include "platform/base/callback.h"
#include "platform/device/activity.h"
#include "platform/scene/scene_object.h"
#include "resources/store/asset_bundle_uri.h"
#include "services/analytics/event_parameters.h"
#include "services/managers.h"
#include "services/native/plugin_bridge.h"

namespace zambro {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

}  // namespace

void GoogleFirebaseMgr::Init() {
  if (!mInstance) mInstance = CreateManager<GoogleFirebaseMgr>();
}

Ref<SceneObject> GoogleFirebaseMgr::GetGameObject() { return mInstance ? &mInstance->Owner() : nullptr; }

void GoogleFirebaseMgr::OnFirstFrame() {
  // Without a client the status is still UnavailableOther, so OnChecked logs the error and stops.
  if (!mClient) return OnChecked(mDependencyStatus);
  const Callback<DependencyStatus> onChecked(this, [this](DependencyStatus status) { OnChecked(status); });
  mClient->CheckDependencies(onChecked);
}

// The user id is the device id of this moment, which the native part's replies may have changed meanwhile.
void GoogleFirebaseMgr::OnChecked(DependencyStatus status) {
  mDependencyStatus = status;
  if (mDependencyStatus != DependencyStatus::Available) {
    return FWDebugUtil::LogError("Could not resolve all Firebase dependencies: {0}",
                                 EnumName(mDependencyStatus));
  }
  if (!mClient) return;  // Released, as the application quits.
  mClient->EnableCollection();
  FWDebugUtil::Log("Set user properties.");
  mClient->SetUserProperty("sign_up_method", AssetBundleUri::m_app_platform);
  mClient->SetUserId(iap::device_id);
  mClient->SetSessionTimeout(kSessionTimeout);
  // Last, so that no event passes CheckReady before the user and session are set.
  firebaseInitialized = true;
}

bool GoogleFirebaseMgr::CheckReady() {
  // The client is tested too, since OnQuit releases it and the flag stays set.
  const bool isReady = mInstance && mInstance->firebaseInitialized && mClient;
  if (!isReady) FWDebugUtil::LogWarning("GoogleFirebaseMgr not init .");
  return isReady;
}

void GoogleFirebaseMgr::LogEvent(const std::string& e, std::string_view jsonDataString) {
  if (!CheckReady()) return;
  auto parameters = ParseEventParameters(jsonDataString);
  // An empty text also drops the event, while {} logs it without parameters.
  if (!parameters) return;
  mClient->LogEvent({e, std::move(*parameters)});
  if (e.find("Adward") != std::string::npos) activity::Call("FB_logAdImpressionEvent", {e});
}

void GoogleFirebaseMgr::LogNumber(const std::string& e, std::string_view parameter, int32_t value) {
  // The parameter gold with the value 5 gives {"gold":"5"}. The name is put in as it is, so it
  // must be valid inside a JSON string.
  LogEvent(e, Format(R"({{"{0}":"{1}"}})", parameter, value));
}

void GoogleFirebaseMgr::EventLevelUp(int64_t lvl, const std::string& str) {
  if (!CheckReady()) return;
  // Built directly, not through JSON, so that the level stays an integer; LogEvent would make it
  // text.
  mClient->LogEvent({"level_up", {{"level", lvl}, {"character", str}}});
  activity::Call("FB_logAchieveLevelEvent", {std::to_string(lvl)});
}

void GoogleGDPRMgr::Init() {
  if (!mInstance) mInstance = CreateManager<GoogleGDPRMgr>();
}

Ref<SceneObject> GoogleGDPRMgr::GetGameObject() { return mInstance ? &mInstance->Owner() : nullptr; }

void GoogleGDPRMgr::OnFirstFrame() { activity::Call("CheckForConsent"); }

}  // namespace zambro
