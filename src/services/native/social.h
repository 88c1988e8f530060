// Logging in to the social network, and telling others about the game.
#pragma once

#include <memory>

#include "services/native/social_client.h"

namespace zambro {

class Social {
 public:
  // Set by the program's host before the boot. Without one, logging in and sharing a link fail.
  static inline std::shared_ptr<SocialClient> mClient;

  static void Start();
  // Ends in "FB_LOGIN", with the user's id or the empty text.
  static void LogIn();

  // Both throw, and share nothing, when the route configuration has no share text for this platform.
  static void ShareLink();
  static void OpenShareChooser();

  static void ShareCallback(const ShareResult& result);
};

}  // namespace zambro
