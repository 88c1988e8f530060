// What the game asks about the device it runs on, and the few things it asks the device to do.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/device/language.h"
#include "platform/device/pending_work.h"

namespace zambro {

enum class PlatformKind { Editor, Android };

enum class DeviceType { Unknown, Handheld, Console, Desktop };
ZAMBRO_ENUM_NAMES(DeviceType, Unknown, Handheld, Console, Desktop)

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
ZAMBRO_ENUM_NAMES(Reachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

enum class LoadingPriority { Low, BelowNormal, Normal, High };

// Main thread only, unless it says otherwise.
namespace device {

// What the program's host, or a test, may decide.
struct Profile {
  // The desktop stands in for the Android application.
  PlatformKind platform = PlatformKind::Android;
  SystemLanguage language = SystemLanguage::English;
  Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
  std::string appVersion = "1.0.0";
  std::string appIdentifier = "org.zambro.game";
};

// The defaults are the same on every machine; a program with a window puts in the user's language.
Profile& GetProfile();

inline PlatformKind Platform() { return GetProfile().platform; }
inline SystemLanguage Language() { return GetProfile().language; }
inline Reachability NetworkReachability() { return GetProfile().reachability; }
inline const std::string& AppVersion() { return GetProfile().appVersion; }
inline const std::string& AppIdentifier() { return GetProfile().appIdentifier; }

// The machine. Safe on any thread.

inline DeviceType Type() { return DeviceType::Desktop; }
std::string Model();
std::string Name();
// Made up on first use and kept with the preferences, so it tells nothing about the machine.
std::string UniqueId();
std::string OperatingSystem();
std::string ProcessorType();
int ProcessorCount();
// 0 when the system does not tell.
int ProcessorMegahertz();
int SystemMemoryMegabytes();

// What draws the frames. The game asks so little of it that one description fits every machine.
struct Graphics {
  int deviceId = 0;
  std::string name = "SDL renderer";
  int interfaceNumber = 0;
  std::string vendor = "SDL";
  int vendorId = 0;
  std::string version = "2";
  int memoryMegabytes = 0;
  bool isMultiThreaded = false;
  int shaderLevel = 0;
  int largestTextureSide = 4096;
};

// In bytes.
struct MemoryUse {
  uint64_t heapReserved = 0;
  uint64_t heapUsed = 0;
  uint64_t processReserved = 0;
  uint64_t processResident = 0;
};

MemoryUse MeasureMemory();
// Gives the heap's free pages back to the system.
void TrimHeap();
// Has the allocator map large blocks apart, so that freeing one gives its pages back at once.
void TuneHeap();

// Settings.

// Whether frames go on while the window has lost the focus.
bool RunsInBackground();
void SetRunInBackground(bool run);

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;
int SleepTimeout();
void SetSleepTimeout(int timeout);

// How much of a frame background loading may take. Safe on any thread.
LoadingPriority GetLoadingPriority();
void SetLoadingPriority(LoadingPriority priority);

// Addresses.

// Hands a web, store or mail address to the opener; without an opener it is only recorded. Any other address
// could name a local file or program, and is refused with a warning.
void OpenAddress(const std::string& address);
void SetAddressOpener(std::function<void(const std::string&)> opener);
// The opener for a program with a window. No shell is involved.
void OpenInBrowser(const std::string& address);
// What was recorded since the last call.
std::vector<std::string> TakeOpenedAddresses();

// False when there is no clipboard: without a window, or when the system refuses.
bool CopyToClipboard(const std::string& text);

}  // namespace device
}  // namespace zambro
