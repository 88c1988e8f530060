#include "services/native/social.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "platform/device/activity.h"
#include "platform/device/clock.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/updater/game_app_vers.h"
#include "tables/localization/localization.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

std::string ShareText() {
  if (!GameAppVers::mRouteCfg) throw std::runtime_error("the route configuration has not been loaded");
  return GameAppVers::mRouteCfg->at("share_" + AssetBundleUri::m_app_platform).get<std::string>();
}

void OnInitialized() {
  if (Social::mClient->IsInitialized()) {
    Social::mClient->ActivateApp();
  } else {
    FWDebugUtil::Log("Failed to Initialize the Facebook SDK");
  }
}

void OnLoginEnded() {
  const std::optional<std::string> user = Social::mClient ? Social::mClient->UserId() : std::nullopt;
  FWDebugUtil::Log(user ? "FB Login ok. {0}" : "FB Login failed.", user);
  M5UI2DParent::CallOnEvent("FB_LOGIN", {user.value_or("")});
}

}  // namespace

void Social::Start() {
  if (!mClient) return;
  if (mClient->IsInitialized()) return mClient->ActivateApp();
  mClient->Init(OnInitialized, [](bool isGameShown) { clocks::SetTimeScale(isGameShown ? 1.f : 0.f); });
}

void Social::LogIn() {
  if (!mClient) return OnLoginEnded();
  mClient->LogIn({"public_profile", "email"}, OnLoginEnded);
}

void Social::ShareLink() {
  const std::string link = ShareText();
  if (!mClient) return ShareCallback({.error = "there is no social client"});
  mClient->ShareLink(link, ShareCallback);
}

// The activity makes an intent of the action, the type and the text, and wraps it in a chooser of that title.
void Social::OpenShareChooser() {
  const std::string text = ShareText();
  activity::Call("startActivity", {"android.intent.action.SEND", "text/plain", text,
                                   MBLocalization::Text("text_app.SHARE-TITLE")});
}

void Social::ShareCallback(const ShareResult& result) {
  if (result.isCancelled || !result.error.empty())
    return FWDebugUtil::Log("FB share fail: {0}", result.error);
  FWDebugUtil::Log(result.postId.empty() ? "FB share ok." : "FB share ok. {0}", result.postId);
}

}  // namespace zambro
