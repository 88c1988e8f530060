/*
 * Keeps the program's device settings in one state object and decides where an address may go.
 * OpenAddress checks the address first, then hands it to the stored opener or, without one, adds
 * it to a list that TakeOpenedAddresses empties. OpenInBrowser and CopyToClipboard keep nothing
 * here and go straight to SDL.
 */
#include "platform/device/system.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/render/window.h"
#include "platform/text/strings.h"

namespace zambro::device {
namespace {

constexpr std::array<std::string_view, 4> kOpenableSchemes{"http://", "https://", "market://", "mailto:"};

struct State {
  Profile mProfile;
  bool mRunsInBackground = false;
  int mSleepTimeout = kSystemSleepTimeout;
  // Atomic because this setting, unlike its neighbours, may be used from any thread.
  std::atomic<LoadingPriority> mLoadingPriority = LoadingPriority::BelowNormal;
  std::function<void(const std::string&)> mOpener;
  std::vector<std::string> mOpened;
};

// Never destroyed: destructors of other statics may still ask.
State& GetState() {
  static auto* state = new State;
  return *state;
}

bool IsOpenable(std::string_view address) {
  // Control characters are refused wherever they stand. The byte is taken as unsigned, since the
  // bytes of a non-ASCII UTF-8 character could otherwise be negative and count as below a space.
  return std::ranges::none_of(address, [](unsigned char c) { return c < ' '; }) &&
         std::ranges::any_of(kOpenableSchemes, [address](std::string_view scheme) {
           return text::StartsWithIgnoreCase(address, scheme);
         });
}

}  // namespace

Profile& GetProfile() { return GetState().mProfile; }

bool RunsInBackground() { return GetState().mRunsInBackground; }
void SetRunInBackground(bool run) { GetState().mRunsInBackground = run; }

int SleepTimeout() { return GetState().mSleepTimeout; }

void SetSleepTimeout(int timeout) {
  GetState().mSleepTimeout = timeout;
  // Only kNeverSleep holds the screen on. Any other value, a positive one too, is stored for
  // SleepTimeout and leaves the timing to the system.
  if (timeout == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

LoadingPriority GetLoadingPriority() { return GetState().mLoadingPriority; }
void SetLoadingPriority(LoadingPriority priority) { GetState().mLoadingPriority = priority; }

void OpenAddress(const std::string& address) {
  if (!IsOpenable(address)) {
    engine_log::Warning("Not a web, store or mail address, so not opened: " + address);
  } else if (GetState().mOpener) {
    GetState().mOpener(address);
  } else {
    GetState().mOpened.push_back(address);
  }
}

void SetAddressOpener(std::function<void(const std::string&)> opener) {
  GetState().mOpener = std::move(opener);
}

void OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) engine_log::Error("Cannot open " + address + ": " + SDL_GetError());
}

std::vector<std::string> TakeOpenedAddresses() { return std::exchange(GetState().mOpened, {}); }

bool CopyToClipboard(const std::string& text) {
  // The window is asked about first, so without one SDL is not called at all.
  return window::IsOpen() && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace zambro::device
