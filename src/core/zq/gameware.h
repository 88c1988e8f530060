// The utility library. Each topic below has a file of its own beside this one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/device/language.h"
#include "platform/text/date_time.h"

namespace zambro {

class zq_gameware {
 public:
  // The clock. Its values are whole seconds of wall-clock time since 1970-01-01 08:00, whatever the zone, so
  // they equal Unix time only at UTC+8.

  // Seconds that are added to the current time.
  static inline int32_t nSvrTimeDiff = 0;
  // The zone's lead over UTC+8, once GetTimeZoneDiffFromGMT8 has run.
  static inline int32_t nLocalTimeDiff = 0;

  static int32_t GetCurTime();
  static int32_t DateTimeToInt(DateTime time);
  static int32_t GetTimeZoneDiffFromGMT8();
  // The local time of midnight at UTC+8. West of there the minute is negative.
  static void GetDailyResetTick(int32_t& hour, int32_t& minute);
  static std::string TimeIntToStr(int32_t time);
  static std::string HM_TimeIntToStr(int32_t time);
  // Despite the name: the date, hours and minutes.
  static std::string HMS_TimeIntToStr(int32_t time);
  static std::string YMD_TimeIntToStr(int32_t time);

  // The device.

  static SystemLanguage GetSystemLanguage();
  // The code by which scripts choose their texts: "en", "fra", "cht" and so on.
  static std::string GetCurLang();
  // "1-" and the advertising id, or else "3-" and the pseudo id. Both pass on a failure of the activity.
  static std::string DeviceIMEI();
  static std::string DeviceIdForAdmob();
  static int32_t GetPhoneType();
  static bool isPC() { return false; }

  // Diagnostics and dialogues that this platform does not have.
  static void PrintDeviceTypeList() {}
  static void ShowWarnWindow(std::string_view /*text*/) {}
  static void ShowWin(std::string_view /*text*/) {}
  static void ShowQuitWindow(std::string_view /*text*/) {}
  static void ShowURLWindow(std::string_view /*text*/, std::string_view /*url*/) {}

  // Numbers and lists in text.

  // Cut towards zero to `decimals` places.
  static float FixFloat(float value, int32_t decimals);
  static Vec3 FixVector3(Vec3 value, int32_t decimals);
  // "0" for the empty text.
  static std::string_view cast_0(std::string_view text);
  // Lists are cut at "*", or at "," by the _dot forms. An empty piece is 0; one that is no number throws
  // std::invalid_argument.
  static std::vector<int32_t> load_int(std::string_view text);
  static std::vector<int32_t> load_int_dot(std::string_view text);
  static std::vector<std::string> load_string(std::string_view text);
  static std::vector<std::string> load_string_dot(std::string_view text);
  // A piece may stand in brackets.
  static std::vector<float> load_float(std::string_view text);
  static bool IsNumOrLetter(std::string_view text);
  // Escapes every byte, letters too.
  static std::string UrlEncode(std::string_view text);

  // Text commands.

  // Does nothing when the scene has no object of that name.
  static void SendMessage(std::string_view objectName, std::string_view method, std::string_view argument = {});
  // "url <address>", "qrl <address>" (which then quits), "cmd <object>,<method>[,<argument>]" or
  // "apicmd <command>[,<parameter>]". Others are ignored.
  static void doStrCmd(std::string_view text);
};

}  // namespace zambro
