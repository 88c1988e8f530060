// The desktop's social network: one local player, who is always logged in once asked, and shares by the
// clipboard.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/native/social_client.h"

namespace zambro {

class SocialStandIn final : public SocialClient, public std::enable_shared_from_this<SocialStandIn> {
 public:
  // Makes a new one the game's client.
  static std::shared_ptr<SocialStandIn> Install();

  bool IsInitialized() const override { return mIsInitialized; }
  void Init(std::function<void()> onDone, std::function<void(bool isGameShown)> onShown) override;
  void ActivateApp() override { mIsActive = true; }
  void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> onDone) override;
  std::optional<std::string> UserId() const override { return mUserId; }
  void ShareLink(const std::string& link, std::function<void(const ShareResult&)> onDone) override;

  bool mIsActive = false;

 private:
  bool mIsInitialized = false;
  std::optional<std::string> mUserId;
};

// What a phone's share sheet does, as far as a computer can: the text goes on the clipboard, and a notice
// says so. Without a clipboard the notice shows the text.
void ShareOnDesktop(std::string_view title, const std::string& text);

}  // namespace zambro
