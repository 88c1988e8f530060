/*
 * Connects the game with the application's native part. Init creates the component once, and
 * commands leave through the virtual do_cmd, which the base class only logs and iap_apple passes
 * to the activity. Replies reach CallbackFromPlugin in two ways: directly through OnMessage, or
 * through the queue that MsgIn fills and OnFrame empties.
 */
#include "services/native/plugin_bridge.h"

#include <string>
#include <utility>

#include "core/logging/log.h"
#include "core/zq/gameware.h"
#include "platform/device/activity.h"
#include "platform/device/files.h"
#include "platform/device/random.h"
#include "platform/device/system.h"
#include "platform/text/unicode.h"
#include "services/managers.h"

namespace zambro {

void iap::Init() {
  if (instance) return;
  // Set before DoInit, so code that runs during the start already finds the bridge.
  instance = CreateManager<iap_apple>();
  instance->DoInit();
}

void iap::DoInit() {
  if (device::Platform() == PlatformKind::Editor) {
    GenTstUUID();
    FWDebugUtil::Log("in API start, device_id:{0}", device_id);
  }
  // Tells the native part which object and method to address. OnMessage accepts only that same
  // method name.
  do_init(Name(), std::string(method_name));
  device_id = zq_gameware::DeviceIdForAdmob();
  FWDebugUtil::Log("do_init in device: {0}", device_id);
}

void iap::GenTstUUID() {
  const std::string path = zq_gameware::GetCachePath() + "dev_id.txt";
  try {
    // Without a saved file this throws, and the handler makes an id of "PC" and the current time.
    // It is written back so that later starts read the same one.
    device_id = files::Read(path);
  } catch (const FileError& error) {
    FWDebugUtil::Exception(error);
    device_id = Format("PC{0}", zq_gameware::GetCurTime());
    files::WriteSafely(path, device_id);
  }
  FWDebugUtil::Log("GenTstUUID:{0}", device_id);
}

// A random one, so its version digit is 4 and its variant digit one of 8 to b.
std::string iap::getGUID() {
  // Must be at least 32 hexadecimal digits without hyphens, since the positions below rely on it.
  // Digit 12 begins the third group and digit 16 the fourth.
  std::string id = rng::UniqueId();
  id[12] = '4';
  // Keeps the digit's two low bits: e is 14, 14 & 3 is 2, and the digit becomes a.
  id[16] = "89ab"[std::stoi(id.substr(16, 1), nullptr, 16) & 3];
  // The positions count the hyphens already inserted, so they must go in ascending order. 32
  // digits become 36 characters in groups of 8, 4, 4, 4 and 12.
  for (const size_t hyphen : {8, 13, 18, 23}) id.insert(hyphen, 1, '-');
  return id;
}

int32_t iap::do_init(const std::string& /*obj*/, const std::string& /*method*/) {
  FWDebugUtil::Log("null func: do_init");
  return 0;
}

int32_t iap::do_setcallback(const std::string& /*obj*/, const std::string& /*method*/) {
  FWDebugUtil::Log("null func: do_setcallback");
  return 0;
}

int32_t iap::do_cmd(const std::string& cmd, const std::string& /*param*/) {
  FWDebugUtil::Log("null func: do_cmd:{0}", cmd);
  return 0;
}

void iap::AlertMsg(int32_t sec, const std::string& msg) {
  // A delay of zero or less sends nothing. Otherwise the parameter is the seconds, a blank and the
  // message, as in "30 text".
  if (sec > 0) do_cmd("alert", Format("{0} {1}", sec, msg));
}

void iap::MsgIn(std::string data) {
  const std::scoped_lock lock(mQueueLock);
  asyncQueue.push_back(std::move(data));
}

void iap::OnFrame() {
  const std::scoped_lock lock(mQueueLock);
  if (asyncQueue.empty()) return;
  // Copied and removed before it is handled, so a reply whose handler throws is not tried again.
  // The lock is held throughout, so MsgIn on another thread waits for the handler.
  const std::string reply = text::DecodeUtf8(asyncQueue.front());
  asyncQueue.pop_front();
  try {
    CallbackFromPlugin(reply);
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("asyncQueue dequeue err:{0}", error);
  }
}

void iap::OnMessage(std::string_view name, const std::string& argument) {
  if (name == method_name) CallbackFromPlugin(argument);
}

int32_t iap_apple::do_init(const std::string& obj, const std::string& method) {
  activity::Call("init_google", {obj, method});
  return 0;
}

int32_t iap_apple::do_cmd(const std::string& cmd, const std::string& param) {
  const activity::Value result = activity::Call("cmd_google", {cmd, param});
  // A result that is no int32_t counts as 0, which IsMainlandChina reads as false.
  const auto* number = std::get_if<int32_t>(&result);
  return number != nullptr ? *number : 0;
}

}  // namespace zambro
