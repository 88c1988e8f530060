// The client of a social network. The program's host provides one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zambro {

struct ShareResult {
  bool isCancelled = false;
  std::string error;
  std::string postId;
};

// It is called on the main thread, and answers there in a later frame.
class SocialClient {
 public:
  virtual ~SocialClient() = default;

  virtual bool IsInitialized() const = 0;
  // `onShown` hears when the client's own screens hide the game, and when they show it again.
  virtual void Init(std::function<void()> onDone, std::function<void(bool isGameShown)> onShown) = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> onDone) = 0;
  // Nothing while nobody is logged in.
  virtual std::optional<std::string> UserId() const = 0;
  // Without a title, a description or a picture.
  virtual void ShareLink(const std::string& link, std::function<void(const ShareResult&)> onDone) = 0;
};

}  // namespace zambro
