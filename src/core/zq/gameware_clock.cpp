#include "core/zq/gameware.h"
#include "platform/device/clock.h"
#include "platform/text/format.h"

namespace zambro {
namespace {

constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int32_t kHoursPerDay = 24;
constexpr int32_t kHomeZoneSeconds = 8 * kSecondsPerHour;

std::string FormatTime(std::string_view format, int32_t time) {
  return Format(format,
                DateTime::FromUnixSeconds(int64_t{time} + zq_gameware::nLocalTimeDiff + kHomeZoneSeconds));
}

}  // namespace

int32_t zq_gameware::GetCurTime() { return WrappingAdd(DateTimeToInt(clocks::LocalNow()), nSvrTimeDiff); }

int32_t zq_gameware::DateTimeToInt(DateTime time) {
  return ToInt((time - DateTime::FromUnixSeconds(kHomeZoneSeconds)).TotalSeconds());
}

int32_t zq_gameware::GetTimeZoneDiffFromGMT8() {
  nLocalTimeDiff = ToInt(clocks::LocalOffset().TotalSeconds()) - kHomeZoneSeconds;
  return nLocalTimeDiff;
}

void zq_gameware::GetDailyResetTick(int32_t& hour, int32_t& minute) {
  hour = nLocalTimeDiff / kSecondsPerHour;
  minute = nLocalTimeDiff % kSecondsPerHour / kSecondsPerMinute;
  if (hour < 0) hour += kHoursPerDay;
  if (hour > kHoursPerDay) hour -= kHoursPerDay;
}

std::string zq_gameware::TimeIntToStr(int32_t time) { return FormatTime("{0:MM-dd HH:mm}", time); }
std::string zq_gameware::HM_TimeIntToStr(int32_t time) { return FormatTime("{0:HH:mm}", time); }
std::string zq_gameware::HMS_TimeIntToStr(int32_t time) { return FormatTime("{0:yyyy-MM-dd HH:mm}", time); }
std::string zq_gameware::YMD_TimeIntToStr(int32_t time) { return FormatTime("{0:yyyy-MM-dd}", time); }

}  // namespace zambro
