// The desktop's analytics client: it remembers the latest events, and sends nothing anywhere.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "services/analytics/analytics_client.h"

namespace zambro {

class AnalyticsStandIn final : public AnalyticsClient {
 public:
  // Makes a new one the game's client.
  static std::shared_ptr<AnalyticsStandIn> Install();

  void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override {
    onChecked(DependencyStatus::Available);
  }
  void EnableCollection() override { mIsCollecting = true; }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    mUser[std::string(name)] = value;
  }
  void SetUserId(std::string_view id) override { mUser["id"] = id; }
  void SetSessionTimeout(std::chrono::minutes timeout) override { mSessionTimeout = timeout; }
  void LogEvent(AnalyticsEvent event) override;

  std::deque<AnalyticsEvent> mEvents;
  std::map<std::string, std::string> mUser;
  std::chrono::minutes mSessionTimeout{};

 private:
  bool mIsCollecting = false;
};

}  // namespace zambro
