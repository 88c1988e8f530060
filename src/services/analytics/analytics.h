// The game's one way to the analytics service, and its question about the player's consent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "services/analytics/analytics_client.h"

namespace zambro {

// Events that come before the client is ready are dropped with a warning.
class GoogleFirebaseMgr final : public Component {
  ZAMBRO_TYPE(GoogleFirebaseMgr, Component)

 public:
  static inline Ref<GoogleFirebaseMgr> mInstance;
  // Set by the program's host before the boot, and released when the application quits.
  static inline std::shared_ptr<AnalyticsClient> mClient;

  static void Init();
  static Ref<SceneObject> GetGameObject();

  // The members of the JSON object become text parameters.
  static void LogEvent(const std::string& e, std::string_view jsonDataString);
  // With one parameter, which holds a number as text.
  static void LogNumber(const std::string& e, std::string_view parameter, int32_t value);
  static void EventLevelUp(int64_t lvl, const std::string& str);

  // Adds its functions to the main script module's open scope.
  static void RegisterFunctions();

 private:
  void OnFirstFrame() override;
  void OnChecked(DependencyStatus status);
  void OnQuit() override { mClient.reset(); }

  static bool CheckReady();

  DependencyStatus mDependencyStatus = DependencyStatus::UnavailableOther;
  bool firebaseInitialized = false;
};

// Asks the activity once whether the player lives where consent is needed.
class GoogleGDPRMgr final : public Component {
  ZAMBRO_TYPE(GoogleGDPRMgr, Component)

 public:
  static inline Ref<GoogleGDPRMgr> mInstance;

  static void Init();
  static Ref<SceneObject> GetGameObject();

 private:
  void OnFirstFrame() override;
};

}  // namespace zambro
