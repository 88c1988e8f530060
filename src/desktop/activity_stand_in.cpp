#include "desktop/activity_stand_in.h"

#include <algorithm>
#include <utility>

#include "core/logging/log.h"
#include "core/logging/string_builder.h"
#include "core/zq/gameware.h"
#include "desktop/notice.h"
#include "desktop/social_stand_in.h"
#include "desktop/stand_in_host.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/system.h"
#include "platform/input/input.h"
#include "platform/text/cut.h"
#include "platform/text/strings.h"
#include "services/native/plugin_bridge.h"
#include "tables/localization/localization.h"

namespace zambro {
namespace {

using activity::Arguments;
using activity::Value;

// Short, as a desktop player has no patience for a whole advert.
constexpr float kLoadSeconds = 0.5f;
constexpr float kVideoSeconds = 1.5f;
// A little longer than a notice takes to slide in, or out.
constexpr float kSlideSeconds = 0.25f;
constexpr float kStoreSeconds = 0.4f;
constexpr float kNoticeSeconds = 2.f;

// What the rewarded advert says it is worth. The scripts decide what the player gets for it.
constexpr std::string_view kRewardType = "coins";
constexpr int kRewardAmount = 10;

// A store shows what it sells by the titles that the game gave it. Here the game's own texts stand for those,
// in the player's language, with these ids; an item without one is named by its id. The other notices take
// their words from the game's texts too, "text_app.Device-*", and keep English where the content has none.
constexpr std::string_view kItemTitlePrefix = "text_app.Store-";
constexpr std::string_view kBoughtTitleId = "text_app.Store-Bought";
constexpr std::string_view kBoughtNoteId = "text_app.Store-BoughtNote";

// What "buy" gets after the item's name.
constexpr std::string_view kBuySuffix = " 0 0";

constexpr std::string_view kGalleryFolder = "gallery";

struct AdWords {
  std::string_view kind;
  std::string_view loaded;
  std::string_view failed;
  std::string_view opened;
  std::string_view closed;
};

constexpr std::array<AdWords, 3> kAdWords{{
    {"admob_banner", "onAdLoaded", "onAdFailedToLoad", "onAdOpened", "onAdClosed"},
    {"admob_inters", "onAdLoaded", "onAdFailedToLoad", "onAdOpened", "onAdClosed"},
    {"admob_reward", "onRewardedVideoAdLoaded", "onRewardedVideoAdFailedToLoad", "onRewardedVideoAdOpened",
     "onRewardedVideoAdClosed"},
}};

std::string TextAt(const Arguments& arguments, size_t index) {
  const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
  return text != nullptr ? *text : std::string();
}

std::string GameText(std::string_view id, std::string_view otherwise) {
  const std::optional<std::string> found = MBLocalization::Find(id);
  return found && *found != id ? *found : std::string(otherwise);
}

std::string AdReply(size_t kind, std::string_view word) {
  return std::string(kAdWords.at(kind).kind).append(" ").append(word);
}

// The name that a copy may take in the gallery, without replacing a picture that is there already.
std::string GalleryPath(const std::string& folder, std::string_view file) {
  const std::string name(file.substr(file.find_last_of('/') + 1));
  const size_t dot = std::min(name.rfind('.'), name.size());
  std::string path = folder + "/" + name;
  for (int copy = 2; files::Exists(path); ++copy)
    path = Format("{0}/{1}-{2}{3}", folder, name.substr(0, dot), copy, name.substr(dot));
  return path;
}

}  // namespace

std::shared_ptr<ActivityStandIn> ActivityStandIn::Install() {
  auto standIn = std::make_shared<ActivityStandIn>();
  activity::SetHandler([standIn](std::string_view method, const Arguments& arguments) {
    return standIn->Answer(method, arguments);
  });
  // A phone's video advert is a screen of its own, which keeps the back key and the touches from the game
  // until it has closed. Back does nothing to the video itself, as a rewarded one plays to its end.
  input::SetCover([weak = std::weak_ptr(standIn)] {
    const std::shared_ptr<ActivityStandIn> shown = weak.lock();
    return shown && shown->mPlaying.IsRunning();
  });
  return standIn;
}

Value ActivityStandIn::Answer(std::string_view method, const Arguments& arguments) {
  if (method == "cmd_google") return Command(TextAt(arguments, 0), TextAt(arguments, 1));
  if (method == "init_google") {
    mReplyObject = TextAt(arguments, 0);
    mReplyMethod = TextAt(arguments, 1);
    Reply("uuid " + device::UniqueId());
  } else if (method == "GetUniquePsuedoID") {
    return device::UniqueId();
  } else if (method == "GetGAID") {
    return std::string();  // A computer has no advertising id.
  } else if (method == "AdmobInit") {
    FWDebugUtil::Log("The desktop's adverts start for {0}", TextAt(arguments, 0));
  } else if (method == "AdmobRequestBanner") {
    RequestAd(kBanner, arguments);
  } else if (method == "AdmobRequestInters") {
    RequestAd(kInterstitial, arguments);
  } else if (method == "AdmobRequestReward") {
    RequestAd(kRewarded, arguments);
  } else if (method == "AdmobShowBanner") {
    ShowAd(kBanner);
  } else if (method == "AdmobCloseBanner") {
    CloseBanner();
  } else if (method == "AdmobShowInters") {
    ShowAd(kInterstitial);
  } else if (method == "AdmobShowReward") {
    ShowAd(kRewarded);
  } else if (method == "CheckForConsent") {
    Reply("eea 0");  // Nobody here is asked for consent: no advert is personalised.
  } else if (method == "ShowGDPR") {
    Notice::Show(GameText("text_app.Device-Privacy", "Privacy"),
                 GameText("text_app.Device-PrivacyNote",
                          "Adverts here are never personalised, and nothing about you leaves this computer."),
                 kNoticeSeconds);
  } else if (method == "FB_logAdImpressionEvent" || method == "FB_logAchieveLevelEvent") {
    mReports.push_back(std::string(method).append(" ").append(TextAt(arguments, 0)));
  } else if (method == "save_into_gallery") {
    SaveIntoGallery(arguments);
  } else if (method == "startActivity") {
    const std::string text = TextAt(arguments, 2);
    const std::string title = TextAt(arguments, 3);
    StandInHost::Get().Later([text, title] { ShareOnDesktop(title, text); });
  } else {
    FWDebugUtil::LogWarning("The desktop's activity has no method {0}", method);
  }
  return {};
}

int32_t ActivityStandIn::Command(const std::string& command, const std::string& parameter) {
  if (command == "isCN") {
    return device::Language() == SystemLanguage::ChineseSimplified ||
           device::Language() == SystemLanguage::Chinese;
  }
  if (command == "npa") return 1;
  if (command == "buy") {
    Buy(parameter);
  } else if (command == "restore") {
    StandInHost::Get().Later([] {
      Notice::Show(GameText("text_app.Device-Restored", "Purchases restored"),
                   GameText("text_app.Device-RestoredNote",
                            "Everything you bought on this computer is yours already."),
                   kNoticeSeconds);
    });
    Reply("buy_restore 0");
  } else if (command == "login" || command == "switch") {
    Reply("uuid " + device::UniqueId());  // There is one account on a computer.
  } else if (command == "shop") {
    StandInHost::Get().Later([] {
      Notice::Show(GameText("text_app.Device-Store", "Store"),
                   GameText("text_app.Device-StoreNote",
                            "The store opens on a phone. On this computer every item is free."),
                   kNoticeSeconds);
    });
  } else if (command == "alert") {
    ScheduleAlert(parameter);
  } else if (command == "cancelalert") {
    for (const RoutineHandle& alert : std::exchange(mAlerts, {})) alert.Stop();
  } else if (command == "getDebug") {
    Reply("debug 0");
  } else {
    FWDebugUtil::Log("The desktop's activity has no command {0}", command);
  }
  return 0;
}

// The store wants a plain item name, so that its receipt keeps its four fields.
void ActivityStandIn::Buy(const std::string& parameter) {
  const std::string_view item = std::string_view(parameter).substr(
      0, parameter.ends_with(kBuySuffix) ? parameter.size() - kBuySuffix.size() : parameter.size());
  if (item.empty() || item.find_first_of(" \t\r\n") != std::string_view::npos) {
    return Reply(Format("buy_err There is no item \"{0}\" in the store.", item));
  }
  if (mBuying.IsRunning()) return Reply("buy_err Another purchase is still in progress.");
  StandInHost& host = StandInHost::Get();
  mBuying = host.StartRoutine(Purchase(host, shared_from_this(), std::string(item)));
}

Routine ActivityStandIn::Purchase(StandInHost& /*host*/, Self self, std::string item) {
  co_yield RealSeconds(kStoreSeconds);
  const std::string title = GameText(std::string(kItemTitlePrefix).append(item), item);
  Notice::Show(GameText(kBoughtTitleId, "Purchase complete"),
               FWStringBuilder::FormatString(GameText(kBoughtNoteId, "You got {0}, at no charge."), title),
               kNoticeSeconds, Notice::Look::Sheet);
  self->SendNow(Format("buy_rst {0} {1} {2} desktop", item, iap::getGUID(), zq_gameware::GetCurTime()));
}

void ActivityStandIn::RequestAd(AdKind kind, const Arguments& arguments) {
  StandInHost& host = StandInHost::Get();
  host.StartRoutine(Load(host, shared_from_this(), kind, TextAt(arguments, 0)));
}

Routine ActivityStandIn::Load(StandInHost& /*host*/, Self self, AdKind kind, std::string adUnit) {
  co_yield RealSeconds(kLoadSeconds);
  if (adUnit.empty()) {
    self->SendNow(AdReply(kind, kAdWords[kind].failed) + " 1 there is no advert of an empty id");
  } else {
    self->mIsLoaded[kind] = true;
    self->SendNow(AdReply(kind, kAdWords[kind].loaded));
  }
}

// As an ad network, it shows only what has loaded, and one video at a time.
void ActivityStandIn::ShowAd(AdKind kind) {
  if (!mIsLoaded[kind]) return FWDebugUtil::Log("The desktop has no {0} advert loaded", kAdWords[kind].kind);
  if (kind == kBanner) {
    if (std::exchange(mIsBannerShown, true)) return;
    StandInHost::Get().Later([] { Notice::ShowBanner(true); });
    return Reply(AdReply(kind, kAdWords[kind].opened));
  }
  if (mPlaying.IsRunning()) return;
  mIsLoaded[kind] = false;
  StandInHost& host = StandInHost::Get();
  mPlaying = host.StartRoutine(PlayVideo(host, shared_from_this(), kind));
}

// The game answers a closed banner by closing it, so only a banner that shows may say it has closed.
void ActivityStandIn::CloseBanner() {
  if (!std::exchange(mIsBannerShown, false)) return;
  mIsLoaded[kBanner] = false;
  StandInHost::Get().Later([] { Notice::ShowBanner(false); });
  Reply(AdReply(kBanner, kAdWords[kBanner].closed));
}

Routine ActivityStandIn::PlayVideo(StandInHost& /*host*/, Self self, AdKind kind) {
  const bool isRewarded = kind == kRewarded;
  co_yield NextFrame{};
  if (isRewarded) {
    Notice::Show(GameText("text_app.Device-Video", "Rewarded video"),
                 GameText("text_app.Device-VideoNote", "Thanks for watching! Your reward is on its way."),
                 kVideoSeconds, Notice::Look::Video);
  } else {
    Notice::Show(
        GameText("text_app.Device-Advert", "Advert"),
        GameText("text_app.Device-AdvertNote", "A short video plays here. The game goes on in a moment."),
        kVideoSeconds, Notice::Look::Video);
  }
  self->SendNow(AdReply(kind, kAdWords[kind].opened));
  if (isRewarded) {
    co_yield NextFrame{};
    self->SendNow(AdReply(kind, "onRewardedVideoStarted"));
  }
  co_yield RealSeconds(kSlideSeconds + kVideoSeconds);
  if (isRewarded) {
    self->SendNow(AdReply(kind, "onRewardedVideoCompleted"));
    co_yield NextFrame{};
    self->SendNow(Format("{0} onRewarded {1} {2}", kAdWords[kind].kind, kRewardType, kRewardAmount));
  }
  co_yield RealSeconds(kSlideSeconds);
  self->SendNow(AdReply(kind, kAdWords[kind].closed));
}

// Never through a shell: the path is only ever a file to copy.
void ActivityStandIn::SaveIntoGallery(const Arguments& arguments) const {
  const std::string source = TextAt(arguments, 0);
  const std::string folder = folders::Persistent() + "/" + std::string(kGalleryFolder);
  try {
    files::MakeFolders(folder);
    const std::string target = GalleryPath(folder, source);
    files::Copy(source, target);
    Notice::Show(GameText("text_app.Device-Saved", "Picture saved"),
                 FWStringBuilder::FormatString(
                     GameText("text_app.Device-SavedNote", "It is in your gallery: {0}"), target),
                 kNoticeSeconds);
  } catch (const FileError& error) {
    FWDebugUtil::Exception(error, "the picture could not be put in the gallery");
    Notice::Show(GameText("text_app.Device-NotSaved", "Picture not saved"),
                 GameText("text_app.Device-NotSavedNote", "It could not be copied into your gallery."),
                 kNoticeSeconds);
  }
}

// "Seconds, a blank, the message." A phone shows it even when the game is closed; here the game must still
// run.
void ActivityStandIn::ScheduleAlert(const std::string& parameter) {
  const auto [seconds, message] = text::Cut(parameter, ' ');
  const std::optional<int32_t> delay = text::ParseInt(seconds);
  if (!delay || *delay <= 0) return FWDebugUtil::Log("The desktop cannot set an alert for {0}", parameter);
  std::erase_if(mAlerts, [](const RoutineHandle& alert) { return alert.IsFinished(); });
  StandInHost& host = StandInHost::Get();
  mAlerts.push_back(
      host.StartRoutine(Remind(host, static_cast<float>(*delay), std::string(message.value_or("")))));
}

Routine ActivityStandIn::Remind(StandInHost& /*host*/, float seconds, std::string text) {
  co_yield RealSeconds(seconds);
  Notice::Show(GameText("text_app.Device-Reminder", "Reminder"), text, kNoticeSeconds);
}

void ActivityStandIn::Reply(std::string text) const {
  StandInHost::Get().Later([self = shared_from_this(), text = std::move(text)] { self->SendNow(text); });
}

void ActivityStandIn::SendNow(const std::string& text) const {
  if (mReplyObject.empty())
    return FWDebugUtil::LogWarning("Nobody has asked for the activity's replies: {0}", text);
  zq_gameware::SendMessage(mReplyObject, mReplyMethod, text);
}

}  // namespace zambro
