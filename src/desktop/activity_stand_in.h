// The desktop's answers to the Android activity's methods. Adverts and purchases are shown as notices and
// answered as an ad network and a store would, without charge; replies come in later frames, as texts through
// the reply method that "init_google" named.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/activity.h"
#include "platform/routines/routine.h"
#include "platform/routines/scheduler.h"

namespace zambro {

class StandInHost;

class ActivityStandIn final : public std::enable_shared_from_this<ActivityStandIn> {
 public:
  // Makes a new one the activity's handler, and lets its videos cover the game's input while they play.
  static std::shared_ptr<ActivityStandIn> Install();

  activity::Value Answer(std::string_view method, const activity::Arguments& arguments);

  // The reports that a phone would pass on to the social network's analytics, newest last.
  std::vector<std::string> mReports;

 private:
  enum AdKind { kBanner, kInterstitial, kRewarded, kAdKinds };

  int32_t Command(const std::string& command, const std::string& parameter);
  void Buy(const std::string& parameter);
  void RequestAd(AdKind kind, const activity::Arguments& arguments);
  void ShowAd(AdKind kind);
  void CloseBanner();
  void SaveIntoGallery(const activity::Arguments& arguments) const;
  void ScheduleAlert(const std::string& parameter);
  // In the next frame; SendNow is for the routines, which are in a later frame already.
  void Reply(std::string text) const;
  void SendNow(const std::string& text) const;

  using Self = std::shared_ptr<ActivityStandIn>;
  static Routine Load(StandInHost& host, Self self, AdKind kind, std::string adUnit);
  static Routine PlayVideo(StandInHost& host, Self self, AdKind kind);
  static Routine Purchase(StandInHost& host, Self self, std::string item);
  static Routine Remind(StandInHost& host, float seconds, std::string text);

  std::string mReplyObject;
  std::string mReplyMethod;
  std::array<bool, kAdKinds> mIsLoaded{};
  bool mIsBannerShown = false;
  RoutineHandle mPlaying;  // A video advert, from the call that shows it to the reply that it has closed.
  RoutineHandle mBuying;
  std::vector<RoutineHandle> mAlerts;
};

}  // namespace zambro
