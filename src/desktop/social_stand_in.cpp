/*
 * Answers the game's social calls locally: Init, LogIn and ShareLink each queue an errand on
 * StandInHost, which changes the state, shows a notice where there is something to tell, and calls
 * back in a later frame. The callbacks are called untested, so they must not be empty.
 */
#include "desktop/social_stand_in.h"

#include <utility>

#include "desktop/notice.h"
#include "desktop/stand_in_host.h"
#include "platform/device/random.h"
#include "platform/device/system.h"
#include "services/native/social.h"

namespace zambro {
namespace {

constexpr float kNoticeSeconds = 2.5f;

}  // namespace

// The client must be owned by a shared_ptr, since Init and LogIn call shared_from_this.
std::shared_ptr<SocialStandIn> SocialStandIn::Install() {
  auto client = std::make_shared<SocialStandIn>();
  Social::mClient = client;
  return client;
}

void SocialStandIn::Init(std::function<void()> onDone, std::function<void(bool)> /*onShown*/) {
  // The errand holds the client, which thus lives until the answer even if another is installed
  // meanwhile. The flag is set first, so that onDone already finds the client initialized.
  StandInHost::Get().Later([self = shared_from_this(), onDone = std::move(onDone)] {
    self->mIsInitialized = true;
    onDone();
  });
}

// The id is the computer's own, so that the player is the same one in every run.
void SocialStandIn::LogIn(const std::vector<std::string>& /*readPermissions*/, std::function<void()> onDone) {
  StandInHost::Get().Later([self = shared_from_this(), onDone = std::move(onDone)] {
    self->mUserId = "desktop-" + device::UniqueId();
    Notice::Show("Signed in", "You play as this computer's player.", kNoticeSeconds);
    onDone();
  });
}

void SocialStandIn::ShareLink(const std::string& link, std::function<void(const ShareResult&)> onDone) {
  // The link is copied, as the caller's text may be gone by the next frame.
  StandInHost::Get().Later([link, onDone = std::move(onDone)] {
    ShareOnDesktop("Share", link);
    onDone({.postId = rng::UniqueId()});
  });
}

void ShareOnDesktop(std::string_view title, const std::string& text) {
  const std::string heading(title.empty() ? "Share" : title);
  if (device::CopyToClipboard(text)) {
    Notice::Show(heading, "Copied to the clipboard: " + text, kNoticeSeconds);
  } else {
    Notice::Show(heading, "Pass it on: " + text, kNoticeSeconds);
  }
}

}  // namespace zambro
