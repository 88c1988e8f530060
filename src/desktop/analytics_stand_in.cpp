/*
 * Puts an in-memory client in the game's analytics slot, and drops events until collection is
 * enabled.
 */
#include "desktop/analytics_stand_in.h"

#include <utility>

#include "services/analytics/analytics.h"

namespace zambro {
namespace {

constexpr size_t kKeptEvents = 1000;

}  // namespace

std::shared_ptr<AnalyticsStandIn> AnalyticsStandIn::Install() {
  auto client = std::make_shared<AnalyticsStandIn>();
  GoogleFirebaseMgr::mClient = client;
  return client;
}

void AnalyticsStandIn::LogEvent(AnalyticsEvent event) {
  if (!mIsCollecting) return;
  // The 1001st event pushes out the first.
  if (mEvents.size() == kKeptEvents) mEvents.pop_front();
  mEvents.push_back(std::move(event));
}

}  // namespace zambro
