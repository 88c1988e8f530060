// The utility library. Each topic below has a file of its own beside this one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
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
  static std::string GetDeviceID();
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
  static void SendMessage(std::string_view objectName, std::string_view method,
                          std::string_view argument = {});
  // "url <address>", "qrl <address>" (which then quits), "cmd <object>,<method>[,<argument>]" or
  // "apicmd <command>[,<parameter>]". Others are ignored.
  static void doStrCmd(std::string_view text);

  // Small files, named relative to the persistent data folder. A failure of the file system is thrown unless
  // the result tells of it.

  // The cipher's key, a setting of the build. It only keeps a file from being read at a glance.
  static const std::string_view szKey;

  // Ends in a slash.
  static std::string GetCachePath();
  static void EnsureBillPath() { EnsureLangPath("bill"); }
  static void EnsureUserPath() { EnsureLangPath("user"); }
  static void EnsureLangPath(std::string_view folder);
  // Takes an absolute path, and returns it.
  static std::optional<std::string> EnsureExistsPath(const std::string& path);
  static void WriteFile(std::string_view name, std::string_view text, bool compress, bool cipher);
  // Empty for a missing file, and for one that does not inflate.
  static std::string ReadFile(std::string_view name, bool compress, bool cipher);
  static void WriteAllBytes(std::string_view name, std::string_view bytes);
  static void DeleteFile(std::string_view name);
  static bool CacheFileIsExists(std::string_view name);
  static bool CopyCacheFile(std::string_view from, std::string_view to);
  static void Cipher(std::string& buffer, bool encrypt);

  static std::string StrToBytes(std::string_view text) { return std::string(text); }
  static std::string SafeStrToBytes(std::optional<std::string_view> text) {
    return StrToBytes(text.value_or(""));
  }
  // Both stop at the first zero byte.
  static std::string_view StrAdd0(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }
  static std::string BytesToStr(std::string_view bytes);

  // A zlib stream in Base64. Both give the empty text when zlib fails; what is no Base64 throws.
  static std::string StrCompress(std::string_view text);
  static std::string StrUncompress(std::string_view text);
  static bool json_decompress(std::string_view stream, std::string& result);
  static std::string Md5Sum(std::string_view text);

  // The purchase journal keeps each purchase from the store's report until the scripts have delivered it.
  // A result is four fields with blanks between them, of which the second is its id.

  // The id, or the empty text for a result that is malformed and so not kept.
  static std::string AddBill(std::string_view result);
  static void DeleteBill(std::string_view id);
  // Posts "IAP_RST_RESTORE" for every entry, and deletes those that are malformed.
  static void CheckBill();
  // These two throw for an id that is no plain file name.
  static void WriteBill(std::string_view id, std::string_view text, bool compress, bool cipher);
  static std::string ReadBill(std::string_view id, bool compress, bool cipher);

  // Remembered accounts, newest first; each is a name and a password.

  static constexpr std::string_view m_tag = "##|no_va|##";
  static inline std::vector<std::vector<std::string>> m_acct;

  static void ReadAcct();
  // `file` is "user/acct.txt" or "user/guest.txt".
  static void WriteAcct(std::string_view file, const std::string& account, const std::string& password);

  // Network probes. They block, and give times in milliseconds.

  struct IcmpPacket {
    uint8_t Type = 0;
    uint8_t SubCode = 0;
    uint16_t CheckSum = 0;
    uint16_t Identifier = 0;
    uint16_t SequenceNumber = 0;
    std::string Data;
  };

  // `target` is "host:port"; a port that is no number throws. -1 without an answer.
  static int32_t MyPingByUDP(std::string_view target, int32_t limit);
  // An echo through the system, or -1.
  static int32_t Ping(const std::string& address, int32_t limit);
  // An echo on a raw socket, or a negative code for the step that failed.
  static int32_t MyPing(const std::string& host, int32_t limit);

  // One of the host's addresses, drawn at random. The look-up gets four seconds.
  static std::optional<std::string> GetAddressFromHost(const std::string& host);
  static std::string GetIPFromHost(const std::string& host) { return GetAddressFromHost(host).value_or(""); }
  // An address as it is, and else the host's first IPv4 address or the empty text.
  static std::string gethostip(const std::string& host);

  // The size written, or -1 when that is not `packetSize`.
  static int32_t Serialize(const IcmpPacket& packet, std::string& buffer, int32_t packetSize,
                           int32_t dataSize);
  static uint16_t checksum(std::span<const uint16_t> words, int32_t count);
  // The lowest byte comes first.
  static std::string IPToStr(uint32_t address);
  static uint16_t NToH(uint16_t value) { return static_cast<uint16_t>(value << 8 | value >> 8); }
};

}  // namespace zambro
