// Logs how long a load took, when the store's warnings are switched on. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/logging/log.h"
#include "platform/device/clock.h"
#include "resources/store/asset_bundle_uri.h"

namespace zambro {

// The texts must outlive the timer.
class LoadTimer {
 public:
  static constexpr std::string_view kLargeAsset = "Large Asset : {0}ms, {1}, {2}";
  static constexpr std::string_view kBigPackageRequest = "Big Package Request : {0}ms, {1}, {2}";

  LoadTimer(std::string_view scope, std::string_view name, std::string_view line = kLargeAsset)
      : mLine(line), mName(name), mStart(clocks::RealMilliseconds()) {
    Mark(scope);
  }
  LoadTimer(const LoadTimer&) = delete;
  LoadTimer& operator=(const LoadTimer&) = delete;

  ~LoadTimer() {
    if (AssetBundleUri::mIsWarnEnable)
      FWDebugUtil::Log(mLine, clocks::RealMilliseconds() - mStart, mKind, mName);
  }

  // Names the operation that the running timer's line will blame.
  static void Mark(std::string_view kind) { mKind = kind; }

 private:
  static inline std::string_view mKind;

  std::string_view mLine;
  std::string_view mName;
  int64_t mStart;
};

}  // namespace zambro
