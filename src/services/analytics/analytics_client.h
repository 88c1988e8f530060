// The client of an analytics service. The program's host provides one.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/enum_names.h"

namespace zambro {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };
ZAMBRO_ENUM_NAMES(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired,
                  UnavailableOther)

struct AnalyticsEvent {
  struct Parameter {
    std::string name;
    std::variant<std::string, int64_t> value;

    bool operator==(const Parameter&) const = default;
  };

  std::string name;
  std::vector<Parameter> parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

// Called on the main thread only.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  // Checks, and mends where it can, what the client needs, which may take a while. `onChecked` hears the
  // result on the main thread, at once or in a later frame.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
  virtual void EnableCollection() = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
  virtual void LogEvent(AnalyticsEvent event) = 0;
};

}  // namespace zambro
