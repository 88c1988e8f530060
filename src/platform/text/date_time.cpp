/*
 * Converts between tick counts and calendar dates, Unix seconds and the packed stored form. A
 * DateTime keeps only ticks since the first day of year 1 and a kind; the calendar fields are
 * worked out through std::chrono at each call. The constructors and the addition check the range,
 * so the other methods can rely on ticks from 0 to kMaxTicks.
 */
#include "platform/text/date_time.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace zambro {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay{chrono::year(1) / 1 / 1};
constexpr int kLastYear = 9999;
constexpr int kKindShift = 62;
constexpr int64_t kMaxSeconds = DateTime::kMaxTicks / kTicksPerSecond;
constexpr double kMaxSpanSeconds = INT64_MAX / kTicksPerSecond;

void RequireInRange(bool inRange) {
  if (!inRange) throw std::out_of_range("the date or time is out of range");
}

chrono::sys_days DayOf(int64_t ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }

chrono::year_month_day CalendarOf(int64_t ticks) { return DayOf(ticks); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // NaN fails this comparison too and is refused. The bound also keeps the multiplication below
  // from overflowing: 1.2346 seconds round to 1235 ms, or 12,350,000 ticks.
  RequireInRange(std::abs(seconds) < kMaxSpanSeconds);
  return {std::llround(seconds * 1000) * kTicksPerMillisecond};
}

DateTime::DateTime(int64_t ticks, DateKind kind) : mTicks(ticks), mKind(kind) {
  RequireInRange(ticks >= 0 && ticks <= kMaxTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind)
    : mKind(kind) {
  // Checked as plain numbers first, since chrono's month and day types cannot hold every int.
  RequireInRange(year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31);
  RequireInRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches days that their month lacks, such as 31 April or 29 February 2023.
  RequireInRange(date.ok());
  mTicks = (chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay + hour * kTicksPerHour +
           minute * kTicksPerMinute + second * kTicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Keeps the multiplication within 64 bits; the exact limits are checked by the addition.
  RequireInRange(seconds >= -kMaxSeconds && seconds <= kMaxSeconds);
  return UnixEpoch() + TimeSpan{seconds * kTicksPerSecond};
}

int64_t DateTime::ToUnixSeconds() const {
  // Each side is cut to whole seconds before subtracting, so half a second before 1970 gives -1.
  // Dividing the difference would give 0.
  return mTicks / kTicksPerSecond - UnixEpoch().mTicks / kTicksPerSecond;
}

DateTime DateTime::FromBits(uint64_t bits) {
  // The fourth pattern marks a local time in the hour that repeats when summer time ends.
  const uint64_t kind = bits >> kKindShift;
  return DateTime(
      static_cast<int64_t>(bits & ((uint64_t{1} << kKindShift) - 1)),
      kind > static_cast<uint64_t>(DateKind::Local) ? DateKind::Local : static_cast<DateKind>(kind));
}

uint64_t DateTime::ToBits() const {
  // kMaxTicks is below 2^62, so the ticks never reach the two bits of the kind.
  return static_cast<uint64_t>(mTicks) | static_cast<uint64_t>(mKind) << kKindShift;
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(mTicks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(mTicks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(mTicks).day())); }
// The first of February is 31 whole days after New Year, hence day 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(mTicks)).c_encoding()); }

DateTime DateTime::operator+(TimeSpan span) const {
  // Compares against the room left on either side instead of the sum, which could overflow. The
  // result keeps this date's kind.
  RequireInRange(span.ticks >= -mTicks && span.ticks <= kMaxTicks - mTicks);
  return DateTime(mTicks + span.ticks, mKind);
}

}  // namespace zambro
