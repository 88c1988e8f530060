// The channel to the application's native part: commands go out through the activity, and its replies come
// back as texts of a kind, a blank and a payload. Main thread only, except for MsgIn.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zambro {

// On its own it has no native part, and only logs its commands.
class iap : public Component {
  ZAMBRO_TYPE(iap, Component)

 public:
  // The message in which the native part sends its replies to the bridge's scene object.
  static constexpr std::string_view method_name = "CallbackFromPlugin";

  static inline Ref<iap> instance;
  static inline std::string device_id = "PCUUID FOR TST";

  static void Init();
  static const std::string& GetDevToken() { return device_id; }
  // Whether the native part says that the device is set to mainland China. False before Init.
  static bool IsMainlandChina() { return instance && instance->do_cmd("isCN", "") != 0; }
  static std::string getGUID();

  virtual int32_t do_init(const std::string& obj, const std::string& method);
  virtual int32_t do_setcallback(const std::string& obj, const std::string& method);
  virtual int32_t do_cmd(const std::string& cmd, const std::string& param);

  void BuyItem(const std::string& itemName) { do_cmd("buy", itemName + " 0 0"); }
  void Restore() { do_cmd("restore", ""); }
  void StartLogin() { do_cmd("login", ""); }
  void SwitchAccount() { do_cmd("switch", ""); }
  void clearAllNotification() { do_cmd("cancelalert", ""); }
  void AlertMsg(int32_t sec, const std::string& msg);
  void ShowShop() { do_cmd("shop", getGUID()); }
  void getDebug() { do_cmd("getDebug", ""); }

  static void CallbackFromPlugin(std::string_view str);
  // Queues a reply from any thread. One is handled in each frame.
  void MsgIn(std::string data);

 private:
  void OnFrame() override;
  void OnMessage(std::string_view name, const std::string& argument) override;

  void DoInit();
  static void GenTstUUID();

  std::recursive_mutex mQueueLock;  // A reply's handler may queue another.
  std::deque<std::string> asyncQueue;
};

// Despite its name, the bridge to the Android activity.
class iap_apple final : public iap {
  ZAMBRO_TYPE(iap_apple, iap)

 public:
  int32_t do_init(const std::string& obj, const std::string& method) override;
  int32_t do_setcallback(const std::string& /*obj*/, const std::string& /*method*/) override { return 0; }
  int32_t do_cmd(const std::string& cmd, const std::string& param) override;
};

}  // namespace zambro
